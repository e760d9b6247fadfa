/*
 * Draws list pages from state kept in the globals, so the order of calls matters. The column band
 * comes first: it works out the edges and widths that the cells use and sets the first text row.
 * Cells then print at the current row, and one of the two line-advance functions moves it down
 * and, past the bottom limit, starts a page and draws the band again. The last two functions draw
 * nothing: one merges VAT amounts by rate, the other fetches a payment text.
 */
#include "common/documents/IMP_LIST.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"

namespace IMP_LIST {

namespace {

constexpr print::Colour noir = 0;
constexpr print::Colour gris_separateur = 14737632;  // red, green and blue 224
constexpr int colonnes_max = 30;
// Thirty columns need edges 1 to 31, the last being the right side of column 30, so 32 slots;
// widths need 31. Slot 0 is not a column in either table.
static_assert(std::tuple_size_v<decltype(g.imp_x_colonnes)> == colonnes_max + 2);
static_assert(std::tuple_size_v<decltype(g.tab_imp_valeurs)> == colonnes_max + 1);

// Clamping keeps the loops within the tables whatever number the global holds.
int nombre_colonnes() { return std::clamp(g.imp_nb_colonnes, 0, colonnes_max); }

double bord(int i) { return txt::val(txt::left(g.colonnes_impression[i], 5)); }

}  // namespace

void ecrit(print::Printer& p, double x, double y, const std::string& texte) {
  p.set_current_x(x);
  p.set_current_y(y);
  p.print(texte, false);
}

void ecrit_jusqua(print::Printer& p, double x_fin, double y, const std::string& texte) {
  ecrit(p, x_fin - p.text_width(texte), y, texte);
}

void imprime_entetes_colonnes() {
  print::Printer& p = print::current();
  const int n = nombre_colonnes();
  const double haut = g.imp_y_entete_colonnes;
  const double bas = g.imp_y_bas_page;

  for (int i = 1; i <= n; ++i) {
    g.imp_x_colonnes[i] = bord(i);
    // The cast drops any fraction, so the stored width is a whole number.
    const int largeur = static_cast<int>(bord(i + 1) - g.imp_x_colonnes[i]);
    g.tab_imp_valeurs[i] = largeur;
    const std::string& e = g.colonnes_impression[i];
    // An edge of 100 and a width of 1200 give "100  " and " 1200", followed by the title from
    // character 11 on. `e` refers to the entry being assigned, and the right side is built whole
    // before that entry changes.
    g.colonnes_impression[i] = txt::pad_right(txt::left(e, 5), 5) + txt::pad_left(std::to_string(largeur), 5) +
                               txt::mid(e, 11);
  }
  // With no columns this is edge 1 again, and the frame has no width.
  g.imp_x_colonnes[n + 1] = bord(n + 1);
  g.colonnes_impression[0] = "1";

  p.set_fore_colour(noir);
  const double gauche = g.imp_x_colonnes[1], droite = g.imp_x_colonnes[n + 1];
  p.box(gauche, haut, droite, bas, noir);
  p.box(gauche, haut, droite, haut + 350, noir);
  for (int i = 2; i <= n; ++i) p.line(g.imp_x_colonnes[i], haut, g.imp_x_colonnes[i], bas, noir);
  // The four boxes share their top at the list bottom and are 250, 500, 750 and 1000 high, which
  // shows as four rows of 250.
  if (g.imp_sans_totaux == 0)
    for (int k = 1; k <= 4; ++k) p.box(10, bas, 15300, bas + 250 * k, noir);

  p.set_font_name("Arial");
  p.set_font_size(g.imp_taille_police == 0 ? 8 : g.imp_taille_police);
  for (int i = 1; i <= n; ++i) {
    const std::string titre = txt::trim(txt::mid(g.colonnes_impression[i], 11, 50));
    // A width of 2000 and a title of 800 put the title 600 right of the column edge.
    const double x = g.imp_x_colonnes[i] + static_cast<int>((g.tab_imp_valeurs[i] - p.text_width(titre)) / 2);
    ecrit(p, x, haut + 20, titre);
  }
  g.imp_y_ligne = haut + 450;
}

// Overwrites g.texte_travail and sets the cell width limit to 9500, so a caller must set both for
// its cells after this call. The current row is left as it is.
void imprime_entete_page() {
  print::Printer& p = print::current();
  g.imp_largeur_colonne = 9500;
  p.set_fore_colour(noir);
  p.set_draw_width(5);
  p.box(100, 0, 10900, 700, noir);
  p.box(200, 700, 11000, 800, noir, true);
  p.box(10900, 100, 11000, 800, noir, true);

  p.set_font_name("Arial");
  p.set_font_size(16);
  p.set_font_bold(true);
  p.set_font_italic(true);
  g.texte_travail = CAIS_INI::coupe_largeur(g.titre_etat, 9500);
  ecrit(p, 300, 30, g.texte_travail);
  p.set_font_bold(false);

  // The stamp is stored in the global, so later pages find it filled and repeat the time of the
  // first one.
  if (g.imp_sous_titre_libre == 0 && txt::trim(g.sous_titre_etat).empty()) {
    const dates::DateTime t = dates::now();
    char s[64];
    std::snprintf(s, sizeof s, "%02d/%02d/%04d à %02d:%02d", t.date.day, t.date.month, t.date.year, t.hour, t.minute);
    g.sous_titre_etat = std::string("Edition du ") + s;
  }
  p.set_font_size(8);
  if (!txt::trim(g.sous_titre_etat).empty()) ecrit(p, 300, 500, g.sous_titre_etat);
  char page[32];
  std::snprintf(page, sizeof page, "Page N° %03d", g.imp_num_page);
  ecrit(p, 9900, 500, page);

  p.set_font_italic(false);
  p.set_draw_width(1);
  p.set_font_size(8);
}

void imprime_cellule() {
  const int c = g.imp_colonne;
  if (c < 1 || c > nombre_colonnes()) return;
  print::Printer& p = print::current();
  // The measure depends on the printer's current font. The shortened text goes back to the global,
  // where the caller can read what was printed.
  std::string t = txt::trim(g.texte_travail);
  while (txt::len(t) > 1 && p.text_width(t) > g.imp_largeur_colonne - 22) t = txt::left(t, txt::len(t) - 1);
  g.texte_travail = t;

  const double gauche = g.imp_x_colonnes[c], suivante = g.imp_x_colonnes[c + 1];
  double x;
  if (g.imp_alignement == 0) x = gauche + 50;
  else if (g.imp_alignement == 1) x = suivante - 35 - p.text_width(t);
  else x = gauche + static_cast<int>((suivante - gauche - p.text_width(t)) / 2);
  ecrit(p, x, g.imp_y_ligne, t);
}

void saut_ligne_page() {
  g.imp_y_ligne += g.imp_hauteur_ligne == 0 ? 250 : g.imp_hauteur_ligne;
  // With a list bottom of 14000, a row at 13800 still stays on the page and one at 13801 starts a
  // new one.
  if (g.imp_y_ligne <= g.imp_y_bas_page - 200) return;
  print::Printer& p = print::current();
  // Read before the page changes and set again after it. The page number goes up before the header
  // prints it, and the row set by the column band stands because the page header does not move it.
  const print::Orientation o = p.orientation();
  p.new_page();
  p.set_orientation(o);
  imprime_entetes_colonnes();
  ++g.imp_num_page;
  imprime_entete_page();
}

bool imprime_entete_suite() {
  g.imp_y_ligne += g.imp_hauteur_ligne;
  print::Printer& p = print::current();
  if (g.imp_y_ligne <= g.imp_y_bas_page - 200) {
    p.line(100, g.imp_y_ligne, 11000, g.imp_y_ligne, gris_separateur);
    return true;
  }
  // Used both under the old page and at the top of the new one; the counter itself goes up only
  // once the new page is drawn, so a failed job leaves it unchanged.
  const std::string suivante = std::to_string(g.imp_num_page + 1);
  ecrit_jusqua(p, 11000, g.imp_y_bas_page + 100, "Suite page N° " + suivante);
  const print::Orientation o = p.orientation();
  if (!p.end_doc()) return false;
  p.set_orientation(o);

  p.set_font_name("Arial");
  p.set_font_size(11);
  ecrit(p, 100, 0, g.fiche_fournisseur.nom);
  ecrit_jusqua(p, 11000, 0, "Page N° " + suivante);
  // The new band top stays in the global for the pages that follow.
  g.imp_y_entete_colonnes = 300;
  imprime_entetes_colonnes();
  ++g.imp_num_page;
  return true;
}

void regroupe_taux_tva() {
  g.taux_regroupes.fill(0);
  g.montants_regroupes.fill(0);
  int m = 0;
  // Rates are compared exactly and slots are filled from 1. Rates 20, 5.5, 20 with amounts 10, 4,
  // 6 give slot 1 = 20 with 16 and slot 2 = 5.5 with 4.
  for (int f = 0; f < 20; ++f) {
    const double taux = g.tab_taux_tva[f];
    int k = 1;
    while (k <= m && g.taux_regroupes[k] != taux) ++k;
    // No slot matched, so k is m + 1: the list grows by one and the amount below goes into the new
    // slot.
    if (k > m) g.taux_regroupes[m = k] = taux;
    g.montants_regroupes[k] += g.tab_montants_list[f];
  }
  g.nb_taux_regroupes = m;
}

bool lit_texte_fica() {
  // Padded to 28 characters, so an ordinary text comes out at full width, trailing blanks
  // included; only the annex text is trimmed.
  const std::string champ = txt::pad_right(g.ligne_journal.detail_reglement, 28);
  if (txt::left(champ, 7) != "##FICA:") {
    g.espece_code = champ;
    return true;
  }
  // Cleared before any exit below, so a failure or a bad number cannot leave the previous
  // payment's text.
  g.espece_code.clear();
  const long n = std::lrint(txt::val(txt::mid(champ, 8)));
  // The annex's record 1 is its header, never a payment text.
  if (n < 1) return true;
  if (!mm_ficajo::ouvre_annexe_reglements()) return false;
  g.espece_code = txt::trim(mm_ficajo::lit_annexe_reglement(n).texte);
  return true;
}

}  // namespace IMP_LIST
