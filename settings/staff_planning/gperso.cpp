/*
 * Runs the year board of the staff: a row for each employee, a column for each day, backed by the
 * day records of the year file. recharge rebuilds everything from the files, and the handlers that
 * change the year, the mode or the parameters end with it. A status is written to its record as
 * soon as a cell is clicked, whereas hours typed in the grid live only there until ecrit_plann
 * saves them, so that call must come before any reload. mode_lu_ remembers which field the grid
 * was filled with, and employes_ links a row to its employee.
 */
#include "settings/staff_planning/gperso.h"

#include <algorithm>
#include <cmath>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"
#include "platform/ui/pointers.h"
#include "settings/staff_planning/Module4.h"
#include "settings/staff_planning/gperso1.h"
#include "settings/staff_planning/images_planning.h"

namespace {

using ui::Kind;

const char* const kBoutonsGperso[] = {"000:108:Fin",     "001:049:Outils",  "002:003:Analyse", "003:099:Imprime",
                                      "004:124:Valider", "005:099:Imprime", "006:146:Param."};
const char* const kMoisGperso[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                   "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Décembre"};
// Sunday first, to be indexed by jour_semaine - 1: a Wednesday is weekday 4 and takes entry 3.
const char* const kLettresGperso[] = {"D", "L", "M", "M", "J", "V", "S"};
// Entry 0 is empty so that the index is the same as that of Label2 and of the colours in
// reglages_, which both start at 1.
const char* const kTypesJourGperso[] = {"", "Jours ouvrables", "Jours de fermeture", "Jours Fériés",
                                        "Grisé Jours non-ouvrables"};

constexpr const char* kAideGperso =
    "Cliquez une fois pour choisir l'icone ou deux fois pour modifier le libellé de l'absence";
constexpr ui::Colour kRougeMoisGperso = 0x000080;
// A day's column, and the grid's vertical bar, in twips.
constexpr int kLargeurJourGperso = 480;
constexpr int kBarreGperso = 360;
constexpr ui::Colour kBlancGperso = 0xFFFFFF;
constexpr ui::FontDef kPoliceGperso{"MS Sans Serif", 8.25};
constexpr ui::FontDef kPoliceCadreGperso{"MS Sans Serif", 10, true};

const std::vector<ui::ControlDef>& table_gperso() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        // Above the board: the month names of its first row stay in view.
        {"Picture1", 0, Kind::picture_box, 480, 60, 900, 900, "", {}, "", {.stretch = true}},
        {"g1", 0, Kind::grid, 90, 990, 15045, 7725, "", kPoliceGperso},
        {"List1", 0, Kind::list_box, 90, 9330, 1065, 1140, "", kPoliceCadreGperso},
        {"Option1", 0, Kind::option_button, 1290, 9510, 2280, 270, "Mode Planning", kPoliceGperso},
        {"Option1", 1, Kind::option_button, 1290, 9840, 2280, 270, "Heures Normales", kPoliceGperso},
        {"Option1", 2, Kind::option_button, 1290, 10170, 2280, 270, "Heures Effectuées", kPoliceGperso},
        {"infoo", 0, Kind::label, 3810, 8820, 6585, 615, kAideGperso, kPoliceGperso, "", {.word_wrap = true}},
        {"g2", 0, Kind::grid, 3810, 9510, 6585, 1035, "", {"MS Sans Serif", 7}},
        // The quick values stand above the board's right end, in the hours modes only.
        {"List2", 0, Kind::list_box, 13500, 60, 1635, 900, "", kPoliceGperso, "", {.visible = false}},
        // Its caption, shown with it: what the values are and how they are taken.
        {"Label4", 0, Kind::label, 9600, 150, 3780, 720,
         "Heures rapides : double-cliquez sur une valeur pour la mettre dans la case choisie du planning.",
         kPoliceGperso, "", {.visible = false, .alignment = ui::vbRightJustify, .word_wrap = true}},
        {"Frame1", 0, Kind::frame, 0, 0, 15360, 9400, "Paramètrage du planning", kPoliceCadreGperso, "",
         {.visible = false}},
        {"g3", 0, Kind::grid, 360, 480, 3300, 2760, "", kPoliceGperso},
        {"Picture2", 0, Kind::picture_box, 4080, 2400, 2880, 1080},
        {"temo", 0, Kind::image, 7800, 480, 1125, 300},
        {"Label3", 0, Kind::label, 9045, 480, 5955, 300, "Imprime le planning à partir du premier jour du mois",
         kPoliceGperso},
        {"temo", 1, Kind::image, 7800, 930, 1125, 300},
        {"Label3", 1, Kind::label, 9045, 930, 5955, 300,
         "Attribue automatiquement le nb d'heures effectuée à la saisie de la journée", kPoliceGperso},
        {"Check1", 0, Kind::check_box, 0, 0, 300, 300, "", {}, "", {.visible = false}},
        {"Check1", 1, Kind::check_box, 0, 0, 300, 300, "", {}, "", {.visible = false}},
        {"g4", 0, Kind::grid, 360, 3420, 3300, 5460, "", kPoliceGperso},
        {"g5", 0, Kind::grid, 4080, 3420, 9000, 3660, "", kPoliceGperso},
    };
    // The four labels are stacked 450 twips apart: their tops are 480, 930, 1380 and 1830.
    for (int i = 1; i <= 4; ++i)
      v.push_back({"Label2", i, Kind::label, 4080, 480 + (i - 1) * 450, 3300, 390, kTypesJourGperso[i], kPoliceGperso,
                   "", {.alignment = ui::vbCenter}});
    for (int s = 0; s <= 8; ++s) v.push_back({"bbbr", s, Kind::image, 0, 0, 300, 300, "", {}, "", {.visible = false}});
    // From left to right: 3 Imprime, 2 Analyse, 1 Outils, 0 Fin; in the panel 5, 6, 4.
    const int lefts[] = {14070, 12900, 11730, 10560};
    for (int i = 0; i <= 3; ++i) bouton_prog::ajoute_place_bouton(v, i, lefts[i], 9500);
    const int panneau[] = {14070, 11730, 12900};
    for (int i = 4; i <= 6; ++i) bouton_prog::ajoute_place_bouton(v, i, panneau[i - 4], 7800);
    return v;
  }();
  return t;
}

ui::Font police(double taille, bool gras = false) {
  ui::Font f;
  f.size = taille;
  f.bold = gras;
  return f;
}

}  // namespace

std::vector<std::string> gperso::ecrans_montres() { return {"gperso2"}; }

gperso::gperso() : ui::Form("gperso") {
  set_caption("Planning du personnel");
  set_width(gesecra::largeur_ecran);
  set_height(gesecra::hauteur_ecran);
  apply(table_gperso());
  // Held by Frame1, these controls appear and disappear with the parameter panel; none is hidden
  // on its own in the table.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g3, &Picture2, &temo[0], &temo[1], &Label3[0], &Label3[1],
                                                             &g4, &g5, &Label2[1], &Label2[2], &Label2[3], &Label2[4]})
    c->set_holder(&Frame1);
  for (int i = 4; i <= 6; ++i)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]}) c->set_holder(&Frame1);
  // These invisible images are the store of status icons: the palette and the board's cells both
  // copy their pictures from here, indexed by status 0 to 8.
  for (int s = 0; s <= 8; ++s) bbbr[s].set_picture(images_planning::statut(s));
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_click = [this] { g1_click(); };
  g1.on_key_press = [this](int& k) { g1_key_press(k); };
  g2.on_click = [this] { g2_click(); };
  g2.on_dbl_click = [this] { g2_dbl_click(); };
  g3.on_click = [this] { g3_click(); };
  g4.on_dbl_click = [this] { g4_dbl_click(); };
  g5.on_click = [this] { g5_click(); };
  g5.on_key_press = [this](int& k) {
    if (k == ui::vbKeyReturn) g5_click();
  };
  g5.on_mouse_down = [this](const ui::MouseArgs& m) { g5_mouse_down(m); };
  Picture2.on_mouse_down = [this](const ui::MouseArgs& m) { Picture2_mouse_down(m); };
  Label2.on_click = [this](int i) { Label2_click(i); };
  temo.on_click = [this](int i) { temo_click(i); };
  Check1.on_click = [this](int) { analyse_switch(); };
  List1.on_dbl_click = [this] { List1_dbl_click(); };
  List2.on_dbl_click = [this] { List2_dbl_click(); };
  Option1.on_click = [this](int i) { Option1_click(i); };
}

// Resets the state a former showing left. Empty annee_ and premiere_charge_ are what recharge
// takes as a first load, to choose the current year and to scroll to today's date.
void gperso::load() {
  annee_.clear();
  premiere_charge_.clear();
  choix_ = Choix::aucun;
  statut_choisi_ = 0;
  semaine_memorisee_ = 0;
  colonne_choisie_ = 0;
  collaborateur_ = 1;
  echec_sauvegarde_ = false;
  // One second back, so that a click on a mode straight after loading already passes the delay
  // tested in Option1_click.
  dernier_mode_ms_ = ui::host().now_ms() - 1000;
  List1.clear();
  recharge();
}

int gperso::mode() const {
  for (int i = 0; i <= 2; ++i)
    if (Option1[i].value()) return i;
  return 0;
}

// 0 means that the row has no employee, whether it is a header, a spare row or out of range;
// callers skip it on that value.
int gperso::employe_ligne(int row) const { return row >= 0 && row < kRangees ? employes_[row] : 0; }

// Reads the day number init_tab left in the hidden dates row. The two fixed columns and the
// columns past 31 December give no date, which is how g1_click tells a day from an empty column.
std::optional<dates::Date> gperso::date_colonne(int col) const {
  if (col < 2 || col >= g1.cols()) return std::nullopt;
  const std::string t = txt::trim(g1.text_matrix(kRangeeDates, col));
  if (t.empty()) return std::nullopt;
  return dates::from_day_number(std::stol(t));
}

void gperso::recharge() {
  // Stays false through each early return below, so that quitte_planning doesn't save a board that
  // was not filled.
  charge_ = false;
  gesecra::plein_ecran(*this);
  // The buttons first: a file that cannot be opened still leaves "Fin" to close the board.
  for (const char* b : kBoutonsGperso) bouton_prog::affiche_bouton_prog(*this, b);
  for (int i = 4; i <= 6; ++i) li_prog[i].set_holder(&Frame1);
  if (!Module4::ouvre_fichier_personnel()) {
    geperso0::montre_erreur();
    return;
  }
  const int maintenant = dates::now().date.year;
  // Filled once, so a reload keeps the list as it is. In 2024 it holds 2023 to 2026, and index 1
  // selects 2024.
  if (List1.list_count() == 0) {
    for (int a = maintenant - 1; a <= maintenant + 2; ++a) List1.add_item(txt::zeros(a, 4));
    if (annee_.empty()) List1.set_list_index(1);
  }
  if (annee_.empty()) annee_ = List1.list(List1.list_index());
  for (int i = 0; i <= 2; ++i)
    if (List1.list(i) == annee_) List1.set_list_index(i);
  montre_choix();
  set_mouse_pointer(ui::vbHourglass);
  if (!geperso0::ouvre_fichiers_planning(annee())) {
    set_mouse_pointer(ui::vbDefault);
    geperso0::montre_erreur();
    return;
  }
  // These four steps depend on one another: init_tab colours the days from reglages_ and clears
  // the grid, lit_salarie then writes the names and fills employes_, and lit_plann needs employes_
  // to know which rows to read.
  reglages_ = geperso0::prepare_reglages();
  init_tab();
  lit_salarie();
  lit_plann();
  g4.set_col_width(0, g4.width() - 90);
  g4.set_col_alignment(0, ui::flexAlignLeftCenter);
  if (premiere_charge_.empty()) {
    const dates::Date jour = dates::now().date;
    // An approximate column a little before today: 15 June gives 183 + 15 - 35 = 163, where that
    // day's own column is 167 or 168. Up to 9 January the result is at most 4 and the board stays
    // at its start.
    const long v = std::lround(std::nearbyint(30.5 * jour.month + jour.day - 35));
    if (v > 5) place_vue(static_cast<int>(v));
    // Marks the first load as done, so that later reloads don't scroll by themselves.
    premiere_charge_ = dates::stamp_time(dates::now());
  }
  List2.clear();
  // Thirty-one values from 6 to 9 by tenths; index 10 preselects 7.
  for (int i = 0; i <= 30; ++i) List2.add_item(money::text(6 + i / 10.0));
  List2.set_list_index(10);
  // Follows mode_lu_, which lit_plann has just set: the quick values only make sense when cells
  // hold hours.
  List2.set_visible(mode_lu_ != 0);
  Label4.set_visible(mode_lu_ != 0);
  Picture1.set_picture(images::charge_image("kq_img_037.gif"));
  Picture2.set_picture(images::charge_image("kq_img_029.gif"));
  Picture1.set_back_colour(g1.back_colour_fixed());
  // The picture stands over the board's fixed corner, in its colour.
  Picture1.zorder(0);
  // The status palette: nine columns of one width, the label over the picture.
  g2.set_fixed_rows(0);
  g2.set_fixed_cols(0);
  g2.set_rows(2);
  g2.set_cols(9);
  // Each row half the palette, inside its border.
  g2.set_row_height(0, (g2.height() - 60) / 2);
  g2.set_row_height(1, (g2.height() - 60) / 2);
  // Nine columns of one width; the palette as wide as they are, with its border.
  constexpr int bord = 60;
  // The division drops the remainder, so the palette is resized to nine whole columns. At a width
  // of 6585, (6585 - 60) / 9 gives 725 and the width stays 6585; at 6590 it would shrink to 6585.
  const int largeur = (g2.width() - bord) / 9;
  g2.set_width(9 * largeur + bord);
  // Comes before the labels are read, since libelle_statut expects records that already start with
  // "#".
  geperso0::prepare_libelles();
  for (int c = 0; c <= 8; ++c) {
    g2.set_col_width(c, largeur);
    g2.set_cell_picture(1, c, bbbr[c].picture());
    g2.set_cell_picture_alignment(1, c, ui::flexAlignCenterCenter);
    g2.set_text_matrix(0, c, geperso0::libelle_statut(c));
    g2.set_col_alignment(c, ui::flexAlignCenterCenter);
  }
  // One message for the whole load: the first failure among the settings, names, day blocks and
  // labels, kept in erreur() while the steps went on.
  geperso0::montre_erreur();
  charge_ = true;
  ui::do_events();
}

void gperso::init_tab() {
  set_mouse_pointer(ui::vbHourglass);
  // Drawing stays off until the end of lit_plann, which turns it on again; init_tab must therefore
  // be followed by it.
  g1.set_redraw(false);
  g1.set_rows(kRangees);
  g1.set_cols(kColonnes);
  g1.clear();
  for (int r = 0; r < kRangees; ++r)
    for (int c = 0; c < kColonnes; ++c) {
      // Closed days and holidays fall in other columns in another year, so each cell loses its
      // colour and icon before the new ones are set.
      g1.set_cell_back_colour(r, c, -1);
      g1.set_cell_picture(r, c, pic::Picture());
    }
  g1.set_fixed_rows(3);
  g1.set_fixed_cols(2);
  g1.set_col_width(0, 2685);
  g1.set_col_width(1, 15);
  // Covers rows 1 and 2 as well, so their smaller heights and the zero height of the dates row
  // must be set after this loop.
  for (int r = 1; r <= 40; ++r) g1.set_row_height(r, 510);
  g1.set_col_alignment(0, ui::flexAlignLeftCenter);
  g1.set_row_height(0, 330);
  g1.set_row_height(1, 240);
  g1.set_row_height(2, 240);
  // The dates row is the board's own: never shown.
  g1.set_row_height(kRangeeDates, 0);
  feries_ = geperso0::jours_feries(annee());
  const int jours = dates::is_leap(annee()) ? 366 : 365;
  dates::Date d{annee(), 1, 1};
  for (int i = 1; i <= jours; ++i) {
    const int c = colonne_jour(i);
    g1.set_col_width(c, 480);
    g1.set_col_alignment(c, ui::flexAlignCenterBottom);
    // The day number is stored as text in the hidden row; date_colonne turns it back into a date.
    g1.set_text_matrix(kRangeeDates, c, std::to_string(dates::day_number(d)));
    g1.set_text_matrix(1, c, std::to_string(d.day));
    const int w = geperso0::jour_semaine(d);
    g1.set_text_matrix(2, c, kLettresGperso[w - 1]);
    g1.set_cell_back_colour(2, c, reglages_.couleurs[1]);
    const bool ferie = geperso0::est_ferie(feries_, d);
    // A holiday takes precedence over a closed weekday in the weekday row: on a Sunday it gets
    // colour 3, not 2. The cells below get colour 4 in both cases.
    if (!reglages_.ouvrable(w) || ferie) {
      g1.set_cell_back_colour(2, c, reglages_.couleurs[ferie ? 3 : 2]);
      for (int r = 3; r <= 40; ++r) g1.set_cell_back_colour(r, c, reglages_.couleurs[4]);
    }
    // From the 12th, even the nine letters of "Septembre" end on the 20th, within their own month.
    if (d.day == 12) ecrit_mois(c, kMoisGperso[d.month - 1]);
    d = dates::add_days(d, 1);
  }
  // Past the year: an empty column of a common year, and the one after it; the employee numbers
  // stay out of view.
  for (int c = colonne_jour(jours) + 1; c < kColonneNumero; ++c) g1.set_col_width(c, 480);
  g1.set_col_width(kColonneNumero, 0);
}

// The month's name, a letter a column from column `c`, in the top row.
void gperso::ecrit_mois(int c, const std::string& mois) {
  for (int k = 0; k < txt::len(mois); ++k) {
    g1.set_text_matrix(0, c + k, txt::mid(mois, k + 1, 1));
    g1.set_cell_font(0, c + k, police(14, true));
    g1.set_cell_fore_colour(0, c + k, kRougeMoisGperso);
  }
}

// The board scrolled to `colonne`, but no further than the view stays full to the year's last
// columns; when the month the view starts in has its name from a day left of the view, the name
// moves to the view's first day (the next month's starts on its 12th, clear of it).
void gperso::place_vue(int colonne) {
  const int jour = kLargeurJourGperso;
  // Width left for the days once the name columns and the scroll bar are taken off. With a grid of
  // 15045 it is 11985, which rounds up to 25 columns of 480, so the view starts at most 25 columns
  // before kColonneNumero.
  const int vue = g1.width() - g1.col_width(0) - g1.col_width(1) - kBarreGperso;
  colonne = std::min(colonne, kColonneNumero - std::max(1, (vue + jour - 1) / jour));
  g1.set_left_col(colonne);
  const dates::Date d = dates::add_days(dates::Date{annee(), 1, 1}, colonne - colonne_jour(1));
  // Up to the 12th the name starts inside the view and needs no move.
  if (d.day <= 12) return;
  const std::string mois = kMoisGperso[d.month - 1];
  // Column of the 12th: for a view starting on 15 September it is 3 columns to the left. The old
  // letters are erased before the new ones are written because the two spans overlap, here 12 to
  // 20 and 15 to 23.
  const int douze = colonne - (d.day - 12);
  for (int k = 0; k < txt::len(mois); ++k) g1.set_text_matrix(0, douze + k, "");
  ecrit_mois(colonne, mois);
}

// Copies the names from the parameters to the personnel file and the two grids, and prepares the
// day block of each employee. Employee 1 has parameter 210, personnel record 2, board row 3 and g4
// row 1.
void gperso::lit_salarie() {
  recfile::File& personnel = Module4::fichier_personnel();
  employes_.fill(0);
  g4.set_rows(21);
  g4.set_cols(4);
  for (int k = 1; k <= geperso0::nombre_employes; ++k) {
    enr_fiche fiche = enr_fiche::read(personnel, k + 1);
    fiche.nom = CAIS_INI::lit_parametre(209 + k);
    // A failed write is only noted here; the loop goes on and recharge shows the message at the
    // end.
    if (!fiche.write(personnel, k + 1)) geperso0::echec(personnel, "W_CAI059.WDO", "écrit");
    const int r = k + 2;
    g1.set_text_matrix(r, 0, txt::trim(fiche.nom) + " ");
    g1.set_cell_font(r, 0, police(14));
    g1.set_cell_back_colour(r, 0, kBlancGperso);
    g1.set_cell_picture(r, 0, ressources().lisbar[k % 2].picture());
    g1.set_cell_picture_alignment(r, 0, ui::flexAlignLeftBottom);
    g1.set_text_matrix(r, kColonneNumero, std::to_string(k));
    employes_[r] = k;
    g4.set_text_matrix(k, 0, txt::trim(fiche.nom) + " ");
    // The block of the employee: its header says it was made.
    const long entete = geperso0::numero_jour(k, 0);
    if (txt::trim(geperso0::lit_jour(entete).heures_normales) == "#INIT#" &&
        geperso0::lit_jour(entete).heures_normales == "#INIT#")
      continue;
    // Without the mark, the day records are searched before anything is written. One that holds
    // data is enough to keep them all: only the header is then rewritten, with a repair notice.
    // Otherwise the 399 records are blanked.
    bool donnees = false;
    for (int d = 1; d < geperso0::enregistrements_bloc && !donnees; ++d)
      donnees = geperso0::tient_donnees(geperso0::fichier_annee().read(entete + d), 896);
    enr_planning_personnel jour;
    jour.heures_normales = "#INIT#";
    if (!geperso0::ecrit_jour(entete, jour)) continue;
    if (donnees) {
      signale_reparation("L'en-tête des journées de " + txt::trim(fiche.nom) + " (employé " + std::to_string(k) +
                         ") dans " + geperso0::nom_fichier_annee(annee()) +
                         " était abîmé : il a été réécrit, ses journées sont gardées.");
      continue;
    }
    // The same record, without its mark, now serves as the blank day.
    jour.heures_normales.clear();
    bool ok = true;
    for (int d = 1; d < geperso0::enregistrements_bloc && ok; ++d) ok = geperso0::ecrit_jour(entete + d, jour);
    // A single flush for the whole block, and only when every write succeeded.
    if (ok && !geperso0::fichier_annee().flush()) geperso0::echec(geperso0::fichier_annee(), geperso0::nom_fichier_annee(annee()), "écrit");
  }
}

// Redraws one cell from its record, in the mode the board was read in. Text typed in the cell and
// not yet saved is replaced by the file's value.
void gperso::affiche_jour(int row, int col) {
  const int k = employe_ligne(row);
  if (k == 0) return;
  const enr_planning_personnel j = geperso0::lit_jour(geperso0::numero_jour(k, col - 1));
  switch (mode_lu_) {
    case 1: g1.set_text_matrix(row, col, txt::trim(j.heures_normales)); break;
    case 2: g1.set_text_matrix(row, col, txt::trim(j.heures_effectuees)); break;
    default:
      // A status outside 1 to 8 is shown as 0, which also keeps the index into the nine icons
      // within bounds.
      montre_statut(row, col, j.statut >= 1 && j.statut <= 8 ? j.statut : 0);
      break;
  }
}

int gperso::statut_case(int row, int col) const {
  // statuts_ is one flat array, row after row; the range test comes first, so any position may be
  // asked for and one outside the board answers 0.
  return row >= 0 && row < kRangees && col >= 0 && col < kColonnes ? statuts_[size_t(row) * kColonnes + col] : 0;
}

void gperso::montre_statut(int row, int col, int statut) {
  // The status is kept beside the cell, not in its text, so that no number shows under the icon.
  statuts_[size_t(row) * kColonnes + col] = static_cast<int8_t>(statut);
  g1.set_cell_picture(row, col, bbbr[statut].picture());
  g1.set_cell_picture_alignment(row, col, ui::flexAlignCenterCenter);
}

void gperso::lit_plann() {
  // The hours modes don't fill statuts_, so it is emptied here rather than keeping the statuses of
  // an earlier reading.
  std::fill(statuts_.begin(), statuts_.end(), int8_t{0});
  // Set before the loop, because affiche_jour chooses the field to show from it.
  mode_lu_ = mode();
  for (int r = 3; r <= 22; ++r) {
    if (employe_ligne(r) == 0) continue;
    for (int d = 1; d <= 366; ++d) affiche_jour(r, colonne_jour(d));
  }
  g1.set_redraw(true);
  set_mouse_pointer(ui::vbDefault);
}

bool gperso::ecrit_plann() {
  // The board is written in the mode it was read in, whichever option is now selected.
  const int m = mode_lu_;
  // Nothing to save in planning mode: g1_click writes each status when it is given.
  if (m == 0) return true;
  g1.set_redraw(false);
  bool ok = true;
  for (int r = 3; r <= 22 && ok; ++r) {
    const int k = employe_ligne(r);
    if (k == 0) continue;
    for (int d = 1; d <= 366 && ok; ++d) {
      const long n = geperso0::numero_jour(k, d);
      // The record is read first and one field replaced, so that the status and the other kind of
      // hours are kept. With twenty employees this makes 7320 records; the first failure stops
      // both loops and leaves those already written as they are.
      enr_planning_personnel j = geperso0::lit_jour(n);
      const std::string v = txt::left(txt::trim(g1.text_matrix(r, colonne_jour(d))), 6);
      if (m == 1) j.heures_normales = v;
      else j.heures_effectuees = v;
      ok = geperso0::ecrit_jour(n, j);
    }
  }
  g1.set_redraw(true);
  if (!ok) geperso0::montre_erreur();
  return ok;
}

// ---- Picks ----------------------------------------------------------------------------------

void gperso::montre_choix() { ui::set_screen_pointer(choix_ == Choix::aucun ? ui::vbDefault : ui::vbUpArrow); }

void gperso::g2_click() {
  const int c = g2.col();
  // While a status is picked, a click on any cell of the palette drops it, so changing to another
  // status takes two clicks.
  if (choix_ == Choix::statut) {
    choix_ = Choix::aucun;
    statut_choisi_ = 0;
    infoo.set_caption("");
  } else {
    choix_ = Choix::statut;
    statut_choisi_ = c;
    infoo.set_caption("Cliquez sur le tableau pour attribuer : " + txt::trim(g2.text_matrix(0, c)) +
                      ", ou recliquez sur la case 'Présent' pour annuler le mode 'congés'");
  }
  montre_choix();
}

void gperso::g2_dbl_click() {
  const int c = g2.col();
  const std::string reponse_avant = geperso0::libelle_statut(c);
  boite_message::message("Entrez le libellé pour cet icone ?|" + reponse_avant, 129);
  montre_choix();
  const std::string reponse = txt::trim(g.msg_texte);
  if (g.msg_reponse == 2 || reponse.empty()) return;
  const std::string libelle = txt::ucase(txt::left(reponse, 1)) + txt::mid(reponse, 2);
  // The "#" counts in the record's 20 characters, which leaves 19 for the label. The palette below
  // repeats the same cut and so shows what was stored.
  if (!geperso0::ecrit_parametre(geperso0::param_libelles + c, txt::left("#" + libelle, 20))) {
    geperso0::montre_erreur();
    return;
  }
  g2.set_text_matrix(0, c, txt::trim(txt::mid(txt::left("#" + libelle, 20), 2)));
}

void gperso::g1_click() {
  const int row = g1.row(), col = g1.col();
  if (txt::trim(g1.text_matrix(row, 0)).empty() || employe_ligne(row) == 0) return;
  // A column without a date (past the year) is no day.
  if (!date_colonne(col)) return;
  if (choix_ == Choix::statut) {
    const long n = geperso0::numero_jour(employe_ligne(row), col - 1);
    enr_planning_personnel j = geperso0::lit_jour(n);
    j.statut = statut_choisi_;
    // The icon changes only after the write has succeeded; on failure the cell still shows the
    // status on file.
    if (!geperso0::ecrit_jour(n, j)) {
      geperso0::montre_erreur();
      montre_choix();
      return;
    }
    montre_statut(row, col, statut_choisi_);
    return;
  }
  if (choix_ != Choix::aucun) return;
  ouvre_jour(row, col);
}

void gperso::ouvre_jour(int row, int col) {
  // Both are set before the day's window opens. Row 5 and column 33 give employee 3 and day 32, so
  // record 1232. The window is modal, so the cell is read again from the file once it closes.
  clienc_ = row - 2;
  numero_jour_ = geperso0::numero_jour(employe_ligne(row), col - 1);
  ui::the<gperso1>().show_modal();
  montre_choix();
  affiche_jour(row, col);
}

void gperso::g1_key_press(int& key_ascii) {
  const int row = g1.row(), col = g1.col();
  if (row < 3 || col < 2) return;
  const std::string t = g1.text_matrix(row, col);
  if (key_ascii == ui::vbKeyBack) {
    // Backspace is not checked against the hours rule: it only shortens what is there.
    if (!txt::trim(t).empty()) g1.set_text_matrix(row, col, txt::left(t, txt::len(t) - 1));
    return;
  }
  if (key_ascii < 32) return;
  std::string c;
  txt::append_utf8(c, static_cast<char32_t>(key_ascii));
  // In the hours modes a cell holds a number of hours: a key that would make it none is refused
  // (a separator may end it while the decimals are still to come).
  if (mode() != 0) {
    std::string essai = txt::trim(t) + c;
    // The added 0 is for the test only: "7" then "," is tried as "7,0" and accepted, and the cell
    // gets "7,". A "5" typed after "2" makes 25 and is refused. The limit of 6 characters is the
    // length ecrit_plann saves.
    if (!essai.empty() && (essai.back() == '.' || essai.back() == ',')) essai += "0";
    if (!geperso0::heures_valides(essai, 24) || txt::len(essai) > 6) {
      key_ascii = 0;
      boite_message::message(geperso0::message_heures("Heures de la journée", false));
      return;
    }
  }
  g1.set_text_matrix(row, col, t + c);
}

// ---- Buttons --------------------------------------------------------------------------------

void gperso::bouton(int i) {
  switch (i) {
    case 0: quitte_planning(); break;
    case 1: affiche_parametres(); break;
    case 2: ouvre_analyse(); break;
    case 3: imprime_planning(); break;
    case 4: valide_parametres(); break;
    case 5: recopie_semaine_type(); break;
    case 6: memorise_semaine_type(); break;
    default: break;
  }
}

void gperso::quitte_planning() {
  // Hidden while the save runs, and put back only if it fails.
  bouton_prog::cache_bouton_prog(*this, "000");
  set_mouse_pointer(ui::vbHourglass);
  // A second "Fin" after a save that failed leaves without saving, as the message said.
  const bool ok = !charge_ || echec_sauvegarde_ || ecrit_plann();
  set_mouse_pointer(ui::vbDefault);
  if (!ok) {
    echec_sauvegarde_ = true;
    boite_message::message("Les heures du tableau n'ont pas pu être enregistrées. Cliquez de nouveau sur 'Fin' pour "
                           "quitter le planning sans les enregistrer.");
    bouton_prog::affiche_bouton_prog(*this, kBoutonsGperso[0]);
    return;
  }
  choix_ = Choix::aucun;
  montre_choix();
  unload();
}

void gperso::ouvre_analyse() {
  set_mouse_pointer(ui::vbDefault);
  CAISSE::montre_ecran_enregistre("gperso2");
}


void gperso::valide_parametres() {
  set_mouse_pointer(ui::vbDefault);
  // Comes before recharge, which reads the settings again. The hours are saved in between because
  // the reload refills the grid from the file; if that fails, the board keeps them on view.
  sauve_param();
  Frame1.set_visible(false);
  if (!ecrit_plann()) return;
  recharge();
}

// ---- Year, mode, quick values ---------------------------------------------------------------

void gperso::List1_dbl_click() {
  if (List1.list_index() < 0) return;
  const std::string choisie = List1.list(List1.list_index());
  // Saved while annee_ and the open file still belong to the former year. A failure leaves that
  // year on the board, and nothing is reloaded.
  if (!ecrit_plann()) return;
  annee_ = choisie;
  recharge();
}

void gperso::List2_dbl_click() {
  if (mode_lu_ == 0 || List2.list_index() < 0) return;
  if (g1.row() < 3 || g1.col() < 2) return;
  // Changes the grid only; the value reaches the file with the next ecrit_plann.
  g1.set_text_matrix(g1.row(), g1.col(), List2.list(List2.list_index()));
}

void gperso::Option1_click(int i) {
  (void)i;
  const long long maintenant = ui::host().now_ms();
  // A click less than a second after the last accepted one neither saves nor reloads. The selected
  // option can then differ from what the grid holds, which is why ecrit_plann relies on mode_lu_.
  if (maintenant - dernier_mode_ms_ < 1000) return;
  dernier_mode_ms_ = maintenant;
  // Saves the hours under the former mode; recharge then reads the board again in the new one.
  if (!ecrit_plann()) return;
  recharge();
}
