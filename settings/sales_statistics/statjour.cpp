/*
 * Builds and drives the screen that sets one day's sales by family beside three earlier days. The
 * day lives as text in the hidden `Label1`; the arrows and the date button go through
 * `change_jour`, which rewrites that text and runs `load` again, so every change of day rebuilds
 * the whole grid. `affiche_tableau` lays out the headers, sums the journal into an array of family
 * by day in a single pass, then fills amounts, averages and rates from it. The print title is read
 * back from the grid, so the grid must be filled first.
 */
#include "settings/sales_statistics/statjour.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/passe_journal.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"

namespace {

using ui::ControlDef;
using ui::Kind;

// Tied to `rangees` and `rangee_cumul` in the header: two header rows, 20 families and one total
// row make 23, with the total on row 22. Changing one means changing the others.
constexpr int kFamillesStatjour = 20;
constexpr ui::Colour kJauneStatjour = ui::rgb(255, 255, 192);
constexpr ui::Colour kCyanStatjour = ui::rgb(192, 255, 255);
constexpr ui::Colour kVertStatjour = ui::rgb(192, 255, 192);
constexpr ui::Colour kRoseStatjour = ui::rgb(255, 192, 192);
constexpr ui::Colour kOrangeStatjour = ui::rgb(255, 192, 128);
constexpr const char* kTitresStatjour[] = {"Famille", "Date Ref", "%", "1 semaine", "%", "1 mois", "%", "1 an", "%",
                                           "Moyenne"};

const std::vector<ControlDef>& table_statjour() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 180, 14985, 9075},
        {"Label1", 0, Kind::label, 0, 0, 1000, 300, "", {}, "", {.visible = false}},
        {"Label2",
         0,
         Kind::label,
         2040,
         9540,
         5400,
         1000,
         "La moyenne du jour est calculée sur celles des 4 dates qui ont des ventes, elle est ensuite comparée à "
         "chaque date pour afficher le pourcentage.",
         {"Arial", 9.75, true},
         "",
         {.transparent = true, .word_wrap = true}},
        {"fll", 2, Kind::image, 180, 9660, 720, 720, "", {}, "", {.stretch = true}},
        {"fll", 3, Kind::image, 1080, 9660, 720, 720, "", {}, "", {.stretch = true}},
    };
    // From left to right: date, Export, Imprime, fin.
    const int gauches[] = {14070, 12870, 11760, 10650};
    // The index given here is the one `bouton` switches on, so button 0, which closes the screen,
    // gets the rightmost place, 14070.
    for (int i = 0; i <= 3; ++i) bouton_prog::ajoute_place_bouton(v, i, gauches[i], 9500);
    return v;
  }();
  return t;
}

ui::Font taille_statjour(const ui::Grid& g, double taille) {
  ui::Font f = g.font();
  f.size = taille;
  return f;
}

}  // namespace

namespace comparaison_jour {

// Each offset is a multiple of 7 (28 = 4 x 7, 364 = 52 x 7), so the four dates fall on the same
// weekday. The "1 mois" and "1 an" columns are therefore not the same calendar date.
std::array<long, 4> jours_compares(long jour) { return {jour, jour - 7, jour - 28, jour - 364}; }

const char* nom_jour(long jour) {
  static constexpr const char* noms[] = {"Domanche", "Lundi", "mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
  return noms[dates::weekday(dates::from_day_number(jour)) % 7];
}

}  // namespace comparaison_jour

statjour::statjour() : ui::Form("statjour") {
  set_caption("Comparaison du C.A. d'une journée");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_statjour());
  g1.set_rows(rangees);
  g1.set_cols(colonnes);
  g1.set_fixed_rows(2);
  g1.set_fixed_cols(0);
  cadre_stat::branche(*this, [this](int i) { bouton(i); });
  fll.on_click = [this](int i) { change_jour(jour() + (i == 2 ? -1 : 1)); };
}

void statjour::load() {
  cadre_stat::habille(*this, {"000:108:fin", "001:009:Imprime", "002:029:Export", "003:041:date"});
  for (int i : {2, 3}) etapes::etape([&] { fll[i].set_picture(ressources().fll[i].picture()); });
  // `change_jour` also comes through here, so today is filled in only when no day is set;
  // otherwise the chosen day would be lost.
  if (txt::trim(Label1.caption()).empty()) Label1.set_caption(std::to_string(dates::day_number(dates::now().date)));
  affiche_tableau();
}

long statjour::jour() const {
  const std::string t = txt::trim(Label1.caption());
  return t.empty() ? dates::day_number(dates::now().date) : static_cast<long>(txt::val(t));
}

void statjour::change_jour(long j) {
  Label1.set_caption(std::to_string(j));
  load();
}

void statjour::affiche_tableau() {
  // Painting stays off while the cells are filled, so each way out of this method has to turn it
  // on again.
  g1.set_redraw(false);
  g1.clear();
  const std::array<long, 4> jours = comparaison_jour::jours_compares(jour());
  std::array<std::string, 4> cles;
  // These texts serve twice: cut up for the headers, and compared with the first ten characters of
  // each journal line. The date format must therefore match the journal's.
  for (int k = 0; k < 4; ++k) cles[k] = dates::format(dates::from_day_number(jours[k]));

  // Rows 0 and 1: the four dates across their amount and rate columns, the headers.
  g1.set_text_matrix(0, 0, comparaison_jour::nom_jour(jours[0]));
  g1.set_cell_font(0, 0, taille_statjour(g1, 16));
  for (int k = 0; k < 4; ++k) {
    const int c = 1 + 2 * k;
    const ui::Colour fond = k % 2 == 0 ? kJauneStatjour : kCyanStatjour;
    // The date is split over two cells, day and month aligned right, then the year aligned left,
    // so that it reads as one: "15/03" beside "/2024".
    g1.set_text_matrix(0, c, txt::left(cles[k], 2) + "/" + txt::mid(cles[k], 4, 2));
    g1.set_text_matrix(0, c + 1, "/" + txt::mid(cles[k], 7, 4));
    g1.set_cell_alignment(0, c, ui::flexAlignRightCenter);
    g1.set_cell_alignment(0, c + 1, ui::flexAlignLeftCenter);
    for (int i : {c, c + 1}) {
      g1.set_cell_back_colour(0, i, fond);
      g1.set_cell_font(0, i, taille_statjour(g1, 14));
    }
    g1.set_col_width(c, 1300);
    g1.set_col_width(c + 1, 1000);
  }
  g1.set_col_width(colonne_moyenne, 1300);
  // The rows of the large writing are higher; the others share the rest of the grid.
  const int hauteur = (g1.height() - 2 * 450 - 400) / (rangees - 2);
  for (int r = 0; r < rangees; ++r) g1.set_row_height(r, r == 0 || r == rangee_cumul ? 450 : hauteur);
  // Sums the widths set above, 4 x (1300 + 1000) + 1300 = 10500; column 0 then takes what is left,
  // so this must follow them.
  int autres = 0;
  for (int c = 0; c < colonnes; ++c) {
    g1.set_text_matrix(1, c, kTitresStatjour[c]);
    g1.set_cell_alignment(1, c, ui::flexAlignCenterCenter);
    g1.set_col_alignment(c, c == 0 ? ui::flexAlignLeftCenter : ui::flexAlignRightCenter);
    if (c > 0) autres += g1.col_width(c);
  }
  // Less the vertical scroll bar's width, so that "Moyenne" stays in view.
  g1.set_col_width(0, g1.width() - 280 - autres);
  for (int f = 1; f <= kFamillesStatjour; ++f) {
    const int r = f + 1;
    g1.set_text_matrix(r, 0, txt::trim(txt::mid(g.tab_noms_taux[f - 1], 3)));
    const pic::Picture& raye = ressources().lisbar[r % 2].picture();
    for (int c = 0; c < colonnes; ++c) g1.set_cell_picture(r, c, raye);
  }

  // One pass: the "L" lines of a non-zero amount dated one of the four days.
  std::array<std::array<double, 4>, kFamillesStatjour + 2> sommes{};
  const bool lu = passe_journal::parcourt(*this, [&](const passe_journal::Ligne& l) {
                    if (!l.vendue()) return;
                    const std::string_view date = l.brut().substr(0, 10);
                    int k = 0;
                    while (k < 4 && date != cles[k]) ++k;
                    if (k == 4) return;
                    const double montant = l.montant();
                    if (montant == 0) return;
                    // A kind outside "A" to "T" counts in family A.
                    int f = static_cast<unsigned char>(l.premier_code()) - 64;
                    // "A" gives 1 and "T" gives 20. Without this test "U" would give 21, the slot
                    // kept for the totals.
                    if (f < 1 || f > kFamillesStatjour) f = 1;
                    sommes[f][k] += montant;
                  }) >= 0;
  // When the pass reports a negative result, the headers and family names stay with no amounts.
  if (!lu) {
    g1.set_redraw(true);
    return;
  }
  // The totals go in slot 21, so the loop below treats them as one more family and lands them on
  // row 22.
  for (int k = 0; k < 4; ++k)
    for (int f = 1; f <= kFamillesStatjour; ++f) sommes[kFamillesStatjour + 1][k] += sommes[f][k];

  // Amounts, averages and rates; the totals on row 22.
  for (int f = 1; f <= kFamillesStatjour + 1; ++f) {
    const int r = f + 1;
    double somme = 0;
    int jours_vendus = 0;
    for (double m : sommes[f]) {
      somme += m;
      // Days at zero are left out of the divisor: 100, 0, 50 and 150 average 300 / 3 = 100, giving
      // rates of 100, blank, 50 and 150.
      if (m != 0) ++jours_vendus;
    }
    const double moyenne = somme / (jours_vendus ? jours_vendus : 1);
    g1.set_text_matrix(r, colonne_moyenne, rapport::montant(moyenne));
    for (int k = 0; k < 4; ++k) {
      const int c = 1 + 2 * k;
      const double m = sommes[f][k];
      g1.set_text_matrix(r, c, rapport::montant(m));
      // Amounts of 50 and -50 average zero: no rate is written, which avoids the division, but the
      // cells are still coloured, green and pink.
      if (moyenne != 0) {
        const double taux = m * 100 / moyenne;
        if (taux != 0) {
          g1.set_text_matrix(r, c + 1, rapport::fixe(taux, 2) + " %");
          g1.set_cell_font(r, c + 1, taille_statjour(g1, 10));
        }
      }
      // An amount equal to the average, to the rounding of the division, is at the average.
      if (m != 0) g1.set_cell_back_colour(r, c + 1, m >= moyenne - 1e-9 * std::fabs(moyenne) ? kVertStatjour : kRoseStatjour);
    }
  }
  g1.set_text_matrix(rangee_cumul, 0, "Cumul Journée");
  g1.set_cell_font(rangee_cumul, 0, taille_statjour(g1, 16));
  for (int c = 0; c < colonnes; ++c) {
    // Rate columns 2, 4, 6 and 8 map to days 0 to 3 through `c / 2 - 1`. Those with a non-zero
    // total keep their green or pink; the rest of the row turns orange.
    const bool taux_colore = c % 2 == 0 && c > 0 && c < colonne_moyenne && sommes[kFamillesStatjour + 1][c / 2 - 1] != 0;
    if (!taux_colore) g1.set_cell_back_colour(rangee_cumul, c, kOrangeStatjour);
  }
  g1.set_redraw(true);
}

void statjour::imprime_comparaison() {
  tableau_module::imprime_tableau(*this, colonnes, 1, "|COU|TAI||",
                                  "Comparaison : " + g1.text_matrix(0, 0) + " - " + g1.text_matrix(0, 1) +
                                      g1.text_matrix(0, 2));
}

void statjour::exporte_comparaison() {
  g.format_export_ref = "STA_JOUR_COMP";
  g.titre_dialogue = "Comparaison Période.txt";
  tableau_module::exporte_tableau(*this, colonne_moyenne, 1, "");
}

void statjour::choisit_date() {
  // Emptied first, so that text left from an earlier use can't pass for a choice: still empty
  // afterwards means no date was picked, and `g.date_calcul` is not read.
  g.texte_travail.clear();
  ui::the<ch_date>().show_modal();
  if (txt::trim(g.texte_travail).empty()) return;
  change_jour(dates::day_number(g.date_calcul));
}

void statjour::bouton(int index) {
  switch (index) {
    case 0: unload(); break;
    case 1: imprime_comparaison(); break;
    case 2: exporte_comparaison(); break;
    case 3: choisit_date(); break;
    default: break;
  }
}
