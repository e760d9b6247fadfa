/*
 * Builds recaps of the planning over a period, for one employee day by day or for everyone with
 * one line each, and prints them. The columns of the period come from the date row of the `gperso`
 * board, which must be loaded; the figures come from the day records. An analysis first lets
 * `affiche_tableau` lay out the grid and choose the summed columns in `masque_`, then fills `g1`,
 * and ends with `affiche_cumul`, which totals into `g2`. Printing reads the two grids back, not
 * the records, so it gives the last analysis shown.
 */
#include "settings/staff_planning/gperso2.h"

#include <array>
#include <vector>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/dialogs/ch_perio.h"
#include "common/documents/IMP_LIST.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "settings/staff_planning/Module4.h"
#include "settings/staff_planning/geperso0.h"
#include "settings/staff_planning/gperso.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kPoliceGperso2{"Arial", 12};
constexpr ui::FontDef kPetiteGperso2{"Arial", 10};
// The order has to follow the values of `vue()`, which is also used as an index into this list
// when printing.
const char* const kVuesGperso2[] = {"Horaires effectués", "Détail + Notes", "Présences/Congés"};

const std::vector<ui::ControlDef>& table_gperso2() {
  static const std::vector<ui::ControlDef> t = [] {
    // The date boxes are disabled; the transparent `Label3` lies over both and takes the click
    // that opens the choice of period.
    const ui::Style date{.enabled = false, .back = 0xC0FFFF, .alignment = ui::vbCenter};
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 180, 14985, 8115, "", kPetiteGperso2, "8"},
        {"g2", 0, Kind::grid, 120, 8340, 14985, 315, "", kPetiteGperso2, "8"},
        {"infoo", 0, Kind::label, 4170, 8850, 6135, 525,
         "Sélectionnez les critères, cliquez sur 'Analyse' et 'Imprime' pour imprimer le récapitulatif", kPetiteGperso2,
         "6", {.fore = 0x0040C0, .alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
        {"Label1", 0, Kind::label, 120, 9510, 2235, 390, " Date de Départ", kPetiteGperso2, "1", {.border_style = 1}},
        {"Label2", 0, Kind::label, 120, 10020, 2235, 390, " Date de Fin", kPetiteGperso2, "1", {.border_style = 1}},
        {"Text1", 0, Kind::text_box, 2460, 9510, 1485, 390, "", kPetiteGperso2, "2", date},
        {"Text2", 0, Kind::text_box, 2460, 10020, 1485, 390, "", kPetiteGperso2, "2", date},
        {"Label3", 0, Kind::label, 360, 9480, 3675, 1035, "", {}, "", {.transparent = true}},
        {"combo1", 0, Kind::list_box, 4170, 9510, 2955, 870, "", kPetiteGperso2, "2"},
        {"List1", 0, Kind::list_box, 7290, 9510, 2955, 870, "", kPetiteGperso2, "2"},
    };
    const int lefts[] = {14070, 12900, 11730};
    for (int i = 0; i <= 2; ++i) bouton_prog::ajoute_place_bouton(v, i, lefts[i], 9500);
    return v;
  }();
  return t;
}

// Layout of one column of `g1`; the width and the number of columns are repeated on `g2` so that
// the totals fall under their figures.
struct Colonne {
  std::string titre;
  int largeur;
  int alignement;
};

// A date typed "dd-mm-yyyy" as calendar arithmetic makes it: a day or month past its range
// carries into the next month or year.
long jour_saisi(const std::string& t) {
  // Fixed positions: day at 1, month at 4, year at 7.
  const int jour = static_cast<int>(txt::val(txt::mid(t, 1, 2)));
  const int mois = static_cast<int>(txt::val(txt::mid(t, 4, 2)));
  int annee = static_cast<int>(txt::val(txt::mid(t, 7, 4)));
  int m = mois - 1;
  // Integer division truncates towards zero, hence the separate case below zero. Month 13 gives m
  // = 12: one year more and January. Month 0 gives m = -1: one year less and December.
  annee += m >= 0 ? m / 12 : -((11 - m) / 12);
  m = ((m % 12) + 12) % 12;
  // Counting from the first of the month lets the day overflow: "31-02-2023" is 1 February plus 30
  // days, 3 March 2023.
  return dates::day_number(dates::Date{annee, m + 1, 1}) + jour - 1;
}

std::string date_jour(long serie) {
  const dates::Date d = dates::from_day_number(serie);
  return geperso0::date_barres(d) + "  -  " + geperso0::nom_jour(d);
}

}  // namespace

gperso2::gperso2() : ui::Form("gperso2") {
  set_caption("Editions et récapitulatifs");
  set_back_colour(0xFFFFFF);
  set_font({"Arial", 12});
  set_width(15270);
  set_height(10650);
  apply(table_gperso2());
  // One heading row and 60 lines, enough for the general table and for periods of up to 51 days;
  // `analyse_periode` enlarges the grid beyond that.
  g1.set_rows(61);
  g1.set_cols(10);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g2.set_rows(3);
  g2.set_cols(10);
  g2.set_fixed_rows(1);
  g2.set_fixed_cols(0);
  // The cumul grid shows its one row in its height.
  g2.set_row_height(0, 285);
  g2.set_row_height(1, 0);
  g2.set_row_height(2, 0);
  for (ui::Grid* g : {&g1, &g2}) g->save_design();
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Label3.on_click = [this] { Label3_Click(); };
}

void gperso2::load() {
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  for (const char* b : {"000:108:Fin", "001:099:Imprime", "002:003:Analyse"}) bouton_prog::affiche_bouton_prog(*this, b);
  // Proposes the first of the current month up to today, but only when no period is there yet.
  if (txt::trim(Text1.text()).empty()) {
    const dates::Date j = dates::now().date;
    Text1.set_text("01-" + txt::zeros(j.month, 2) + "-" + txt::zeros(j.year, 4));
    Text2.set_text(dates::format(j));
  }
  // Filled only when empty, so that another load neither repeats the names nor loses the
  // selection.
  if (combo1.list_count() == 0) {
    combo1.add_item("Tout le monde");
    for (int k = 1; k <= geperso0::nombre_employes; ++k) {
      // Employee k is read from record k + 1.
      const std::string nom = txt::trim(enr_fiche::read(Module4::fichier_personnel(), k + 1).nom);
      if (nom.empty()) continue;
      combo1.add_item(nom);
      // Unnamed employees are skipped, so a list index is not an employee number: if only employee
      // 3 has no name, employee 4 is at index 3. The item data keeps the real number. Index 0
      // stands for everyone.
      combo1.set_item_data(combo1.list_count() - 1, k);
    }
    combo1.set_list_index(0);
  }
  if (List1.list_count() == 0) {
    for (const char* v : kVuesGperso2) List1.add_item(v);
    List1.set_list_index(0);
  }
  affiche_tableau();
  ui::do_events();
}

void gperso2::bouton(int i) {
  switch (i) {
    case 0: quitte_editions(); break;
    case 1: imprime_analyse(); break;
    case 2: analyse_periode(); break;
    default: break;
  }
}

void gperso2::quitte_editions() { unload(); }

void gperso2::Label3_Click() { ch_perio::choisit(Text1, Text2); }

// The test is on the rounded text, so 0.004 is shown as an empty cell, like 0.
std::string gperso2::formate_heures(float v) {
  const std::string t = money::text(v);
  return txt::val(t) == 0 ? std::string() : t;
}

// Works in place on `g.texte_travail`, so that remarks of several lines fit in one cell: "A",
// carriage return, line feed, "B" becomes "A / B".
void gperso2::no_lf() {
  std::string& t = g.texte_travail;
  for (size_t p = t.find('\r'); p != std::string::npos; p = t.find('\r')) {
    // The character after the carriage return goes with it (a whole UTF-8 character).
    size_t fin = p + 1;
    if (fin < t.size()) {
      ++fin;
      while (fin < t.size() && (static_cast<unsigned char>(t[fin]) & 0xC0) == 0x80) ++fin;
    }
    t.replace(p, fin - p, " / ");
  }
}

// Empties both grids and sets their columns for the chosen view. It ends with redraw on, so the
// analyses turn it off again after the call.
void gperso2::affiche_tableau() {
  g1.set_redraw(false);
  g1.clear();
  std::vector<Colonne> c;
  switch (vue()) {
    case horaires:
      // One character per grid column, "1" for a column that `affiche_cumul` totals. The mask may
      // be longer than the number of columns; the excess is ignored.
      masque_ = "011111110000";
      c = {{"", 0, ui::flexAlignLeftCenter}};
      for (const char* t : {"Effectuée", "Heur. à 10%", "Heur. à 25%", "Heur. à 50%", "Heur. à 100%", "H.récupérées",
                            "H. à recupérer"})
        c.push_back({t, 1500, ui::flexAlignRightCenter});
      break;
    case detail:
      masque_ = "01000000000";
      c = {{"", 0, ui::flexAlignLeftCenter}, {"Effectuée", 1000, ui::flexAlignRightCenter}};
      for (const char* t : {"Arr.Mat", "Dep.Mat", "Arr.A.M.", "Dep.A.M."}) c.push_back({t, 1000, ui::flexAlignCenterCenter});
      c.push_back({"Statut", 1500, ui::flexAlignLeftCenter});
      c.push_back({"Notes", 5000, ui::flexAlignLeftCenter});
      break;
    default:
      masque_ = "01111111111111";
      c = {{"", 0, ui::flexAlignLeftCenter}};
      // Status s gets column s + 1; the analyses count on this, and on column 10 for the total of
      // absences.
      for (int s = 0; s <= 8; ++s) c.push_back({geperso0::libelle_statut(s), 1200, ui::flexAlignCenterCenter});
      c.push_back({"Total Abs", 1200, ui::flexAlignCenterCenter});
      break;
  }
  int autres = 0;
  for (const Colonne& col : c) autres += col.largeur;
  // The first column takes what the others leave, its own width still being 0 in the sum. With a
  // grid 14985 wide, the hours view gives 14985 - 280 - 7 x 1500 = 4205.
  c[0].largeur = g1.width() - 280 - autres;
  const int n = static_cast<int>(c.size());
  g1.set_cols(n);
  g2.set_cols(n);
  g2.clear();
  for (int j = 0; j < n; ++j) {
    g1.set_text_matrix(0, j, c[j].titre);
    g1.set_col_width(j, c[j].largeur);
    g1.set_col_alignment(j, c[j].alignement);
    g1.set_cell_alignment(0, j, ui::flexAlignCenterCenter);
    g2.set_col_width(j, c[j].largeur);
    g2.set_col_alignment(j, ui::flexAlignRightCenter);
  }
  g2.set_col_alignment(0, ui::flexAlignLeftCenter);
  g2.set_text_matrix(0, 0, " Cumul");
  g1.set_redraw(true);
}

// Finds the board columns whose date in row 42 equals the two ends of the period. False, once
// told, when either is not on the board.
bool gperso2::colonnes_periode(int& debut, int& fin) {
  const long d = jour_saisi(Text1.text()), f = jour_saisi(Text2.text());
  const ui::Grid& b = ui::the<gperso>().g1;
  debut = fin = 0;
  // Columns start at 2 because day 1 of the planning is there (`colonne_jour`).
  for (int c = 2; c < b.cols() && c <= 369; ++c) {
    const std::string t = txt::trim(b.text_matrix(gperso::kRangeeDates, c));
    if (t.empty()) continue;
    const long v = static_cast<long>(txt::val(t));
    if (v == d) debut = c;
    if (v == f) fin = c;
  }
  if (debut != 0 && fin != 0) return true;
  boite_message::message("Erreur de période !");
  // The callers have already stopped the redraw and set the hourglass; both are restored here,
  // which lets them simply return.
  g1.set_redraw(true);
  set_mouse_pointer(ui::vbDefault);
  return false;
}

void gperso2::analyse_periode() {
  // The board carries a single planning year. Only the last two digits are compared: a period from
  // 2023 to 2024 is refused on "23" against "24".
  if (txt::right(Text1.text(), 2) != txt::right(Text2.text(), 2)) {
    boite_message::message("Vous ne pouvez pas lancer une analyse a cheval sur deux années !");
    return;
  }
  if (combo1.list_index() <= 0) {
    analyse_generale();
    return;
  }
  set_mouse_pointer(ui::vbHourglass);
  affiche_tableau();
  std::array<std::string, 9> libelles;
  for (int s = 0; s <= 8; ++s) libelles[s] = geperso0::libelle_statut(s);
  g1.set_redraw(false);
  int debut = 0, fin = 0;
  if (!colonnes_periode(debut, fin)) return;
  const int k = combo1.item_data(combo1.list_index());
  // The period has n + 1 days, plus the heading row: 365 days give n = 364 and 366 rows. Up to n =
  // 50 the existing rows are enough.
  const int n = fin - debut;
  if (n > 50) g1.set_rows(n + 2);
  const ui::Grid& b = ui::the<gperso>().g1;
  int r = 0;
  for (int i = debut; i <= fin; ++i) {
    ++r;
    g1.set_text_matrix(r, 0, date_jour(static_cast<long>(txt::val(b.text_matrix(gperso::kRangeeDates, i)))));
    // Column i holds day i - 1, the reverse of `colonne_jour`.
    const enr_planning_personnel j = geperso0::lit_jour(geperso0::numero_jour(k, i - 1));
    switch (vue()) {
      case horaires: {
        g1.set_text_matrix(r, 1, txt::trim(j.heures_effectuees));
        const float h[] = {j.heures_10, j.heures_25, j.heures_50, j.heures_100, j.heures_recuperees, j.heures_a_recuperer};
        for (int c = 0; c < 6; ++c) g1.set_text_matrix(r, c + 2, formate_heures(h[c]));
        break;
      }
      case detail: {
        g1.set_text_matrix(r, 1, txt::trim(j.heures_effectuees));
        const std::string h = txt::pad_right(j.horaires, 25);
        for (int c = 0; c < 4; ++c) g1.set_text_matrix(r, c + 2, txt::mid(h, 1 + 5 * c, 5));
        // A status 0 day without hours shows no status, so that days never filled do not read as
        // worked.
        const bool rien = j.statut == 0 && txt::valeur_saisie(g1.text_matrix(r, 1)) == 0;
        g1.set_text_matrix(r, 6, rien || j.statut < 0 || j.statut > 8 ? "" : libelles[j.statut]);
        g.texte_travail = txt::rtrim(j.remarques);
        no_lf();
        g1.set_text_matrix(r, 7, g.texte_travail);
        break;
      }
      default: {
        const int s = j.statut >= 0 && j.statut <= 8 ? j.statut : 0;
        // Statuses 7 and 8 are half days: 0.5 in their own column and 0.5 in column 1, which is
        // that of status 0.
        const bool demi = s == 7 || s == 8;
        g1.set_text_matrix(r, s + 1, demi ? "0.5" : "1");
        if (demi) g1.set_text_matrix(r, 1, "0.5");
        double absences = 0;
        // Adds up the cells just written for statuses 1 to 8. Status 3 gives 1 in column 4 and a
        // total of 1; status 7 gives a total of 0.5; status 0 leaves the total empty.
        for (int c = 2; c <= 9; ++c) absences += txt::valeur_saisie(g1.text_matrix(r, c));
        if (absences != 0) g1.set_text_matrix(r, 10, money::text(absences));
        break;
      }
    }
  }
  affiche_cumul();
  g1.set_redraw(true);
  set_mouse_pointer(ui::vbDefault);
}

// One line per employee with sums over the period. The detail view is refused, as its times and
// notes belong to single days.
void gperso2::analyse_generale() {
  if (vue() == detail) {
    boite_message::message("Analyse non disponible en mode général !");
    return;
  }
  set_mouse_pointer(ui::vbHourglass);
  affiche_tableau();
  g1.set_redraw(false);
  const int employes = combo1.list_count() - 1;
  // Row e carries list entry e, and the sums below go to the same row.
  for (int e = 1; e <= employes && e < g1.rows(); ++e) g1.set_text_matrix(e, 0, combo1.list(e));
  int debut = 0, fin = 0;
  if (!colonnes_periode(debut, fin)) return;
  for (int e = 1; e <= employes && e < g1.rows(); ++e) {
    const int k = combo1.item_data(e);
    // Indexed by grid column, so entry 0 is unused. In the presence view, 18 days at status 0, one
    // at 3 and one at 7 give 18.5 in column 1, 1 in column 4, 0.5 in column 8 and 1.5 absences in
    // column 10.
    std::array<double, 11> somme{};
    bool lu = false;
    for (int i = debut; i <= fin; ++i) {
      lu = true;
      const enr_planning_personnel j = geperso0::lit_jour(geperso0::numero_jour(k, i - 1));
      if (vue() == horaires) {
        // Hours as typed: "7,5" is seven and a half.
        somme[1] += txt::valeur_saisie(j.heures_effectuees);
        const float h[] = {j.heures_10, j.heures_25, j.heures_50, j.heures_100, j.heures_recuperees, j.heures_a_recuperer};
        for (int c = 0; c < 6; ++c) somme[c + 2] += h[c];
        continue;
      }
      const int s = j.statut >= 0 && j.statut <= 8 ? j.statut : 0;
      const bool demi = s == 7 || s == 8;
      somme[s + 1] += demi ? 0.5 : 1;
      // A half day is also half a day present, as in the table of one employee.
      if (demi) somme[1] += 0.5;
    }
    // No day is read when the start falls after the end; the line then keeps only its name.
    if (!lu) continue;
    if (vue() == presences)
      for (int c = 2; c <= 9; ++c) somme[10] += somme[c];
    const int dernier = vue() == horaires ? 7 : 10;
    // Zeros are written too; `affiche_cumul` blanks them.
    for (int c = 1; c <= dernier; ++c) g1.set_text_matrix(e, c, money::text(somme[c]));
  }
  affiche_cumul();
  g1.set_redraw(true);
  set_mouse_pointer(ui::vbDefault);
}

// Totals the columns marked in `masque_` into row 0 of `g2`. Columns of text must keep a "0" in
// the mask, since a cell that reads as zero is emptied on the way.
void gperso2::affiche_cumul() {
  for (int c = 0; c < g1.cols() && c < static_cast<int>(masque_.size()); ++c) {
    if (masque_[c] != '1') continue;
    double somme = 0;
    for (int r = 1; r < g1.rows(); ++r) {
      const double v = txt::valeur_saisie(g1.text_matrix(r, c));
      if (v == 0) g1.set_text_matrix(r, c, "");
      somme += v;
    }
    g2.set_text_matrix(0, c, money::text(somme));
  }
}

void gperso2::imprime_analyse() {
  boite_message::message("ON|Confirmez l'impression de l'analyse ?", 4);
  if (g.msg_reponse != 6) return;
  set_mouse_pointer(ui::vbHourglass);
  // Kept in scope until the function returns, so it covers the whole print, and created before the
  // current printer is fetched.
  const choix_printer::SurImprimanteA4 a4;
  print::Printer& p = print::current();
  const int n = g1.cols();
  // Scales the grid to a printed width of 11000. For a grid 14985 wide and a first column of 4205,
  // the second column starts at 100 + 3086 = 3186.
  const double echelle = 11000.0 / g1.width();
  int x = 100;
  for (int j = 1; j <= n; ++j) {
    // Print columns count from 1 and grid columns from 0, hence the j - 1 throughout. Each entry
    // is the start on five digits, five spaces, then the title.
    g.colonnes_impression[j] = txt::zeros(x, 5) + "     " + g1.text_matrix(0, j - 1);
    x += static_cast<int>(echelle * g1.col_width(j - 1));
  }
  // One entry past the last column gives the right edge of the table.
  g.colonnes_impression[n + 1] = txt::zeros(x, 5) + "     Fin";
  const int droite = x;
  // The `IMP_LIST` routines take their settings from `g`, so these must be set before the headings
  // are printed.
  g.imp_nb_colonnes = n;
  g.imp_y_entete_colonnes = 950;
  g.imp_y_bas_page = 13500;
  g.imp_sans_totaux = -1;
  IMP_LIST::imprime_entetes_colonnes();
  g.titre_etat = combo1.list_index() >= 0 ? combo1.list(combo1.list_index()) : "";
  g.sous_titre_etat = List1.list(vue()) + " du " + Text1.text() + " au " + Text2.text();
  g.imp_num_page = 1;
  IMP_LIST::imprime_entete_page();
  // Turns the grid's alignment into the print's code: 0 for left, 2 for centred, 1 for the rest.
  auto alignement = [](int a) { return a == ui::flexAlignLeftCenter ? 0 : a == ui::flexAlignCenterCenter ? 2 : 1; };
  for (int r = 1; r < g1.rows(); ++r) {
    // Rows without a date or a name are the unused lines of the grid.
    if (txt::trim(g1.text_matrix(r, 0)).empty()) continue;
    for (int j = 1; j <= n; ++j) {
      g.texte_travail = txt::trim(g1.text_matrix(r, j - 1));
      g.imp_colonne = j;
      g.imp_largeur_colonne = g.tab_imp_valeurs[j];
      g.imp_alignement = alignement(g1.col_alignment(j - 1));
      IMP_LIST::imprime_cellule();
    }
    IMP_LIST::saut_ligne_page();
    p.line(100, g.imp_y_ligne - 30, droite, g.imp_y_ligne - 30, 0xC0C0C0);
  }
  // The totals go at a fixed height just under the page's lower limit of 13500, on the last page,
  // however few lines it has.
  g.imp_y_ligne = 13550;
  for (int j = 1; j <= n; ++j) {
    g.texte_travail = txt::trim(g2.text_matrix(0, j - 1));
    g.imp_colonne = j;
    g.imp_largeur_colonne = g.tab_imp_valeurs[j];
    g.imp_alignement = j == 1 ? 0 : 1;
    IMP_LIST::imprime_cellule();
  }
  p.set_font_size(8);
  IMP_LIST::ecrit(p, 100, 14000, "Date :");
  IMP_LIST::ecrit(p, 5000, 14000, "Signature :");
  const bool envoye = p.end_doc();
  // These settings are shared with other prints, so they are put back whether or not the sending
  // succeeded, before the failure is told.
  g.sous_titre_etat.clear();
  g.imp_sans_totaux = 0;
  set_mouse_pointer(ui::vbDefault);
  if (!envoye) boite_message::message("L'impression n'a pas pu être envoyée : " + p.error());
}
