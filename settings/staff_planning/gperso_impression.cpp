// The planning print of the board: 31 days on a landscape page under the list engine's frame,
// the heading band, the tinted closed days, one band per named employee with its icons, and the
// legend of the statuses; eighteen bands a page, the next employees on a page drawn alike.
#include <algorithm>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/IMP_LIST.h"
#include "common/framework/form97.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "platform/ui/pointers.h"
#include "settings/staff_planning/gperso.h"

namespace {

constexpr print::Colour kGrisImpression = 0xE0E0E0;    // 224, 224, 224
constexpr print::Colour kJauneImpression = 0xC0FFFF;   // 255, 255, 192
constexpr print::Colour kCyanImpression = 0xFFFFC0;    // 192, 255, 255
constexpr int kBandesPage = 18;

// A line of the name shortened from its end to the band's width.
std::string coupe_nom(print::Printer& p, std::string t) {
  while (txt::len(t) > 0 && p.text_width(t) > 1830) t = txt::left(t, txt::len(t) - 1);
  return t;
}

}  // namespace

// Picks the day of the year (1 is 1 January) that heads the 31 printed columns: the leftmost day
// scrolled into view on the board, or day 1 when it is not scrolled. With the month option set,
// the day goes back to the first of its month: day 45, 14 February, becomes day 32.
int gperso::premier_jour_imprime() const {
  const int jours = dates::is_leap(annee()) ? 366 : 365;
  int f = g1.left_col() > g1.fixed_cols() ? g1.left_col() - 1 : 1;
  if (txt::val(geperso0::lit_parametre(geperso0::param_impression_mois)) != 0) {
    const dates::Date d = dates::add_days(dates::Date{annee(), 1, 1}, f - 1);
    f = static_cast<int>(dates::day_number(dates::Date{d.year, d.month, 1}) - dates::day_number(dates::Date{annee(), 1, 1})) + 1;
  }
  // The 31 days end at f + 30, which must stay within the year: in a 365-day year the last
  // possible start is 335, 1 December.
  return std::clamp(f, 1, jours - 30);
}

// Prints what lies under the employee bands, so it must run before imprime_rangee on each page.
// `premier` is a day of the year, and `rangee_modele` is the board row whose cell colours tint the
// day columns of the whole page.
void gperso::imprime_fond_page(int page, int premier, int rangee_modele) {
  print::Printer& p = print::current();
  const auto debut = date_colonne(colonne_jour(premier)), fin = date_colonne(colonne_jour(premier + 30));
  // The heading call takes no arguments: title, period and page number are put in `g` before it.
  g.titre_etat = "Planning";
  g.sous_titre_etat = "Du " + (debut ? geperso0::date_barres(*debut) : "") + " au " +
                      (fin ? geperso0::date_barres(*fin) : "");
  g.imp_num_page = page;
  IMP_LIST::imprime_entete_page();
  p.set_font_name("Arial");
  p.set_draw_width(1);
  p.box(1950, 1200, 15915, 1770, kJauneImpression, true);
  p.box(1950, 1200, 15915, 1770, kGrisImpression);
  p.box(1950, 1200, 15915, 10260, 1);
  p.box(100, 1200, 1950, 1770, kGrisImpression);
  // Box r frames band r - 1 of imprime_rangee: both start at 1770 for the first band and step by
  // 470, so the two formulas must change together.
  for (int r = 1; r <= kBandesPage; ++r) p.box(100, 1300 + 470 * r, 15930, 1770 + 470 * r, kGrisImpression);
  for (int k = 1; k <= 31; ++k) {
    const int c = colonne_jour(premier + k - 1);
    const double x1 = 1500 + 450 * k, x2 = 1950 + 450 * k;
    const ui::Colour teinte = g1.cell_back_colour(rangee_modele, c);
    // A negative colour leaves the column unfilled.
    if (teinte >= 0) p.box(x1, 1770, x2, 10260, teinte, true);
    p.box(x1, 1770, x2, 10260, kGrisImpression);
    p.set_font_size(12);
    IMP_LIST::ecrit(p, 1675 + 450 * k, 850, g1.text_matrix(0, c));
    p.set_font_size(10);
    // Board row 2 is printed above board row 1. Each text is centred by taking off half its width,
    // measured in the size 10 set just before.
    for (const auto& [rangee, y] : {std::pair{2, 1270}, std::pair{1, 1490}}) {
      const std::string t = txt::trim(g1.text_matrix(rangee, c));
      IMP_LIST::ecrit(p, 1715 + 450 * k - p.text_width(t) / 2, y, t);
    }
  }
}

// `bande` counts from 0 on the page, while `row` is the employee's row on the board.
void gperso::imprime_rangee(int bande, int row, int premier) {
  print::Printer& p = print::current();
  const double y0 = 1770 + 470 * bande;
  p.box(120, y0 + 30, 1950, y0 + 440, kCyanImpression, true);
  const std::string nom = g1.text_matrix(row, 0);
  std::string l1 = txt::trim(nom), l2;
  // The name is split at the first space from the fourth character on, so a short first word stays
  // with the next: "AB CDE FG" gives "AB CDE" and "FG". Without such a space the second line is
  // empty.
  if (const int blanc = txt::instr(nom, " ", 4); blanc > 0) {
    l1 = txt::trim(txt::left(nom, blanc - 1));
    l2 = txt::trim(txt::mid(nom, blanc + 1));
  }
  // The font is set before the names are shortened, because coupe_nom measures them in the current
  // font.
  p.set_font_name("Arial");
  p.set_font_size(9);
  p.set_font_bold(false);
  IMP_LIST::ecrit(p, 125, y0 + 20, coupe_nom(p, l1));
  IMP_LIST::ecrit(p, 125, y0 + 210, coupe_nom(p, l2));
  for (int k = 1; k <= 31; ++k) {
    const int s = statut_case(row, colonne_jour(premier + k - 1));
    // A status outside 1 to 8 has no icon and leaves the day blank.
    if (s >= 1 && s <= 8) p.paint_picture(bbbr[s].picture(), 1500 + 450 * k, y0 + 5);
  }
}

void gperso::imprime_legende() {
  print::Printer& p = print::current();
  p.set_font_name("Arial");
  p.set_font_size(10);
  for (int s = 1; s <= 8; ++s) {
    const double x = 100 + 2000 * (s - 1);
    p.paint_picture(bbbr[s].picture(), x, 10400, 300, 300);
    IMP_LIST::ecrit(p, x + 400, 10420, geperso0::libelle_statut(s));
  }
}

void gperso::imprime_planning() {
  boite_message::message("ON|Confirmez l'impression du planning ?", 4);
  montre_choix();
  if (g.msg_reponse != 6) return;
  g1.set_redraw(false);
  // The object must keep a name: a temporary would be destroyed at the end of this statement
  // instead of lasting for the whole print.
  const choix_printer::SurImprimanteA4 a4;
  print::Printer& p = print::current();
  p.set_orientation(print::Orientation::landscape);
  set_mouse_pointer(ui::vbHourglass);
  const int premier = premier_jour_imprime();
  int imprimes = 0;
  int modele = 0;
  for (int k = 1; k <= geperso0::nombre_employes; ++k) {
    // Employee k sits on board row k + 2, below heading rows 0 to 2.
    const int row = k + 2;
    if (txt::trim(g1.text_matrix(row, 0)).empty()) continue;
    // The first named employee's row gives the day tints for every page.
    if (modele == 0) modele = row;
    // Unnamed rows are not counted, so bands stay contiguous: the 19th named employee has
    // `imprimes` at 18, hence band 0 of page 2.
    const int bande = imprimes % kBandesPage;
    if (bande == 0) {
      if (imprimes > 0) {
        imprime_legende();
        p.new_page();
      }
      imprime_fond_page(imprimes / kBandesPage + 1, premier, modele);
    }
    imprime_rangee(bande, row, premier);
    ++imprimes;
  }
  // The loop prints a legend only when it leaves a full page; this one closes the last page.
  imprime_legende();
  const bool envoye = p.end_doc();
  // Orientation, pointer and redraw are restored before the result is tested, so a failed print
  // leaves them restored too.
  p.set_orientation(print::Orientation::portrait);
  set_mouse_pointer(ui::vbDefault);
  g1.set_redraw(true);
  if (!envoye) {
    boite_message::message("L'impression n'a pas pu être envoyée : " + p.error());
    montre_choix();
    return;
  }
  if (!ecrit_plann()) return;
  recharge();
}
