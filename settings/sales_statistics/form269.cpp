/*
 * Builds the hourly sales screen and fills its grid of 24 hours by 20 families from the sales
 * journal. `load` dresses the buttons, lays out the empty grid and reads the stored period back;
 * from then on the buttons go through `bouton` to the analysis, print, export and exit. The
 * analysis lays the grid out again, adds the journal's sold lines into arrays in memory, then
 * writes the cells, the "Cumul" row and the "Total" column. Print and export run no analysis of
 * their own, so the grid must have been filled first.
 */
#include "settings/sales_statistics/form269.h"

#include <array>
#include <cmath>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/passe_journal.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int kHeuresForm269 = 24;
constexpr int kFamillesForm269 = 20;
// One header row, 24 hours and "Cumul": 1 + 24 + 1 = 26, which puts "Cumul" at index 25, the value
// of `rangee_cumul`.
constexpr int kRangeesForm269 = 26;
// The rows an analysis gives the grid; those after "Cumul" stay empty.
constexpr int kRangeesAnalyseForm269 = 2001;
// The grid's border, top and bottom, with a pixel of rounding.
constexpr int kBordForm269 = 60;
constexpr int kAscenseurForm269 = 450;
constexpr ui::FontDef kDateForm269{"Arial", 12};
constexpr ui::FontDef kTexteForm269{"Arial", 9.75, true};
constexpr ui::Colour kJauneForm269 = ui::rgb(255, 255, 192);

const std::vector<ControlDef>& table_form269() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 180, 14985, 9075},
        {"souris_clic", 0, Kind::image, 450, 0, 495, 510, "", {}, "", {.stretch = true}},
        {"imgdate", 0, Kind::image, 90, 9465, 3105, 1095, "", {}, "", {.stretch = true}},
        {"Label7", 0, Kind::label, 60, 9450, 3165, 1125, "", {}, "", {.transparent = true}},
        {"Text1", 0, Kind::text_box, 1470, 9660, 1395, 315, "", kDateForm269, "", {.back = kJauneForm269}},
        {"Text2", 0, Kind::text_box, 1470, 10080, 1395, 315, "", kDateForm269, "", {.back = kJauneForm269}},
        {"Label5", 0, Kind::label, 3360, 9480, 1485, 1125, "Choisissez les critères et cliquez sur analyse ",
         kTexteForm269, "", {.transparent = true, .word_wrap = true}},
        {"Shape1", 0, Kind::shape, 6240, 9525, 2265, 1020, "", {}, "", {.shape = 4}},
        {"Label2", 1, Kind::label, 6480, 9660, 1755, 345, " Taille d'écriture", kTexteForm269, "",
         {.transparent = true}},
        {"Combo1", 0, Kind::combo_box, 6480, 10050, 1785, 375, "", kTexteForm269},
        {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0},
    };
    // From left to right: Date, Analyse, Export, Imprimer, Fin.
    const int gauches[] = {14070, 12870, 11760, 10650, 9540};
    // Place `i` belongs to button number `i`, so the array runs from right to left: 0, "Fin",
    // stands at 14070 and 4, "Date", at 9540.
    for (int i = 0; i <= 4; ++i) bouton_prog::ajoute_place_bouton(v, i, gauches[i], 9500);
    return v;
  }();
  return t;
}

std::string montant_form269(double x) { return rapport::montant(x); }

}  // namespace

form269::form269() : ui::Form("form269") {
  set_caption("Statistiques Horaires");
  set_key_preview(true);
  set_back_colour(ui::rgb(255, 255, 255));
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_form269());
  g1.set_rows(kRangeesForm269);
  g1.set_cols(colonnes);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  // The index received here is the number that opens each text given to `habille` in `load`;
  // `bouton` must keep the same numbering.
  cadre_stat::branche(*this, [this](int i) { bouton(i); });
  Label7.on_click = [this] { choisit_periode(); };
  Text1.on_click = [this] { choisit_periode(); };
  Text2.on_click = [this] { choisit_periode(); };
}

// No analysis runs at opening: the user sees the empty grid, the last period and the hint.
void form269::load() {
  cadre_stat::habille(*this, {"000:108:Fin", "001:099:Imprimer", "002:029:Export", "003:003:Analyse", "004:041:Date"});
  cadre_stat::remplit_tailles(Combo1, g1);
  lit_tableau();
  cadre_stat::lit_periode(Text1, Text2);
  cadre_stat::montre_indice(*this);
}

void form269::lit_tableau() {
  g1.clear();
  // With the table's height of 9075, 9075 / 26 gives 349 per row; the 25 rows above "Cumul" take
  // 8725, which leaves it 9075 - 60 - 8725 = 290.
  const int hauteur = static_cast<int>(std::lround(g1.height() / static_cast<double>(kRangeesForm269)));
  // With a width of 14985: (14985 - 1200) / 21 = 656.4, so 656 for a family column.
  const int largeur = static_cast<int>(std::lround((g1.width() - 400 - 800) / 21.0));
  for (int r = 0; r < rangee_cumul; ++r) g1.set_row_height(r, hauteur);
  // "Cumul" takes what the other rows leave inside the grid's border: rows filling the border
  // too would bring a scroll bar over it.
  g1.set_row_height(rangee_cumul, g1.height() - kBordForm269 - rangee_cumul * hauteur);

  g1.set_text_matrix(0, 0, "Heure");
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);
  g1.set_text_matrix(0, colonne_total, "Total");
  g1.set_col_width(colonne_total, 800);
  g1.set_col_alignment(colonne_total, ui::flexAlignRightCenter);
  g1.set_cell_alignment(0, colonne_total, ui::flexAlignCenterCenter);
  // Row r holds the hour that starts at r - 1 o'clock and is named by it, as the quick sales
  // point names its bars.
  for (int r = 1; r <= kHeuresForm269; ++r) g1.set_text_matrix(r, 0, txt::zeros(r - 1, 2) + " H");
  g1.set_text_matrix(rangee_cumul, 0, "Cumul");

  // A copy of the grid's font, so that the small size touches the family headers alone.
  ui::Font petite = g1.font();
  petite.size = 7;
  for (int c = 1; c <= kFamillesForm269; ++c) {
    g1.set_col_width(c, largeur);
    g1.set_col_alignment(c, ui::flexAlignRightCenter);
    g1.set_cell_alignment(0, c, ui::flexAlignLeftCenter);
    g1.set_cell_font(0, c, petite);
    // The names are indexed from 0 and the family columns from 1; the text is taken from its third
    // character.
    g1.set_text_matrix(0, c, txt::trim(txt::mid(g.tab_noms_taux[c - 1], 3)));
  }
  // Column 0 takes the rest, less the touch-sized scroll bar of the analysis's rows (360 twips),
  // the border and the pixels of rounding, so that "Total" stays whole in view.
  g1.set_col_width(0, g1.width() - kAscenseurForm269 - 800 - kFamillesForm269 * largeur);
}

void form269::analyse_horaires() {
  cadre_stat::cache_indice(*this);
  // Both ways out of this method must turn the redraw on again, or the grid would stay frozen.
  g1.set_redraw(false);
  lit_tableau();
  const passe_journal::Periode periode(Text1.text(), Text2.text());
  // Index 0 is left out of the hours and families, so that `[r][c]` matches the grid's own row and
  // column.
  std::array<std::array<double, kFamillesForm269 + 1>, kHeuresForm269 + 1> sommes{};
  // Tells a family with no sale in the hour, whose cell stays blank, from one whose sales cancel
  // out, such as 10 and -10, whose cell shows a zero amount.
  std::array<std::array<bool, kFamillesForm269 + 1>, kHeuresForm269 + 1> atteintes{};
  g1.set_rows(kRangeesAnalyseForm269);
  // A ticket's lines count in the hour of its first line, as in the quick sales point.
  bool dans_ticket = false;
  int heure = -1;
  const bool lu = passe_journal::parcourt(*this, [&](const passe_journal::Ligne& l) {
                    // The ticket is followed before the filter below, so that a skipped line still
                    // opens or closes it; a 'T' line closes it. A ticket begun at 11:59 with a
                    // second line at 12:01 counts whole in hour 11, row 12.
                    if (!dans_ticket) heure = heure_ticket(l.heure());
                    dans_ticket = l.type() != 'T';
                    if (!periode.contient(l) || !l.vendue() || l.code_est("SCA") || l.libelle_commence("(")) return;
                    // A kind after "T" counts in the first family, as one before "A" does.
                    int famille = static_cast<unsigned char>(l.premier_code()) - 64;
                    // 'A' (65) gives 1 and 'T' gives 20; 'U' gives 21 and a space gives -32, and
                    // both fall back to 1.
                    if (famille < 1 || famille > kFamillesForm269) famille = 1;
                    // An hour outside 0 to 23 drops the line, which keeps `heure + 1` within the
                    // arrays.
                    if (heure < 0 || heure >= kHeuresForm269) return;
                    sommes[heure + 1][famille] += l.montant();
                    atteintes[heure + 1][famille] = true;
                  }) >= 0;
  // When the journal could not be gone through, the grid keeps its headers and hour labels,
  // without sums.
  if (!lu) {
    g1.set_redraw(true);
    return;
  }
  for (int r = 1; r <= kHeuresForm269; ++r)
    for (int c = 1; c <= kFamillesForm269; ++c)
      if (atteintes[r][c]) g1.set_text_matrix(r, c, montant_form269(sommes[r][c]));
  // The totals add the sums in memory, not the texts of the cells, so the rounding of the display
  // does not pile up in them.
  double total = 0;
  for (int c = 1; c <= kFamillesForm269; ++c) {
    double cumul = 0;
    for (int r = 1; r <= kHeuresForm269; ++r) cumul += sommes[r][c];
    sommes[0][c] = cumul;
    total += cumul;
    g1.set_text_matrix(rangee_cumul, c, montant_form269(cumul));
  }
  // "Total" is written for all 24 hours, even one without a sale, where the family cells stay
  // blank.
  for (int r = 1; r <= kHeuresForm269; ++r) {
    double ligne = 0;
    for (int c = 1; c <= kFamillesForm269; ++c) ligne += sommes[r][c];
    g1.set_text_matrix(r, colonne_total, montant_form269(ligne));
  }
  g1.set_text_matrix(rangee_cumul, colonne_total, montant_form269(total));
  g1.set_redraw(true);
  g1.set_top_row(1);
}

void form269::imprime_horaires() {
  // The print receives the number of columns, 22, while the export below receives the index of the
  // last one, 21. The writing size travels in the subtitle, behind "|TAI|".
  tableau_module::imprime_tableau(*this, colonnes, 0, cadre_stat::sous_titre(Text1, Text2) + "|TAI|" + Combo1.text(),
                                  "Statistique Horaires");
}

void form269::exporte_horaires() {
  // These two globals are not arguments of the shared export, so they are set before the call.
  g.format_export_ref = "REF_EXP_STAHOR";
  g.titre_dialogue = "Export_horaires.txt";
  tableau_module::exporte_tableau(*this, colonne_total, 0, " ");
}

void form269::quitte_ecran() {
  // The period is read from the text boxes, hence saved before the form is unloaded.
  cadre_stat::sauve_periode(Text1, Text2);
  unload();
}

// The dates come first because the analysis reads its period from the two boxes; it also takes
// away the hint shown just before it.
void form269::affiche_aujourdhui() {
  const std::string jour = dates::today();
  Text1.set_text(jour);
  Text2.set_text(jour);
  cadre_stat::montre_indice(*this);
  analyse_horaires();
}

void form269::choisit_periode() { cadre_stat::choisit_periode(*this, Text1, Text2); }

void form269::bouton(int index) {
  switch (index) {
    case 0: quitte_ecran(); break;
    case 1: imprime_horaires(); break;
    case 2: exporte_horaires(); break;
    case 3: analyse_horaires(); break;
    case 4: affiche_aujourdhui(); break;
    default: break;
  }
}

void form269::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    // Zeroing the key consumes Escape, so the control that has the focus does not receive it too.
    key_ascii = 0;
    quitte_ecran();
  }
}
