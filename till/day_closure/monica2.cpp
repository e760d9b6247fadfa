/*
 * Adds up journal lines of type "L" in the table montants_, which has a row for each post, distant
 * till and total, then writes those rows into five grids. load prepares the grids and a default
 * period, then calls Timer1_Timer directly; a new choice of period calls it again. An analysis
 * resets headings and widths, computes the date keys, zeroes the table, reads the local journal,
 * then the distant ones, and last hides the families without turnover. Keys and table must be
 * ready before ajoute_journal, which filters on the first and adds to the second.
 */
#include "till/day_closure/monica2.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_perio.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/posts/ges_ress.h"
#include "common/posts/modures.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/dossiers.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// Columns 0 to 4 hold number, name, a thin gap, the total and another gap; families A to T take 5
// to 24; 25 to 30 are kept at width 0.
constexpr int kColonnesMonica = 31;
constexpr int kPremiereFamilleMonica = 5;  // column of family A
constexpr int kLargeurGrilleMonica = 15120;
constexpr int kMargeMonica = 480;  // grid borders and vertical scroll bar
constexpr ui::Colour kPecheMonica = ui::rgb(0xFF, 0xE0, 0xC0);
constexpr ui::Colour kOrangeMonica = ui::rgb(0xFF, 0xC0, 0x80);

constexpr ui::FontDef kTexteMonica{"Arial", 9.75, true};
constexpr ui::Style kFaceMonica{.visible = false, .stretch = true};
constexpr ui::Style kLegendeMonica{.visible = false, .alignment = ui::vbCenter, .transparent = true};

// imgdate and Label8 cover the same rectangle, which is why the constructor gives both the same
// click handler.
constexpr ControlDef kEcranMonica[] = {
    {"Label5", 0, Kind::label, 120, 120, 7200, 285, "Caisses connectées au réseau Local", kTexteMonica, "",
     {.transparent = true}},
    {"g1", 0, Kind::grid, 120, 420, kLargeurGrilleMonica, 4455},
    {"g3", 0, Kind::grid, 120, 4905, kLargeurGrilleMonica, 300},
    {"Label6", 0, Kind::label, 120, 5310, 7200, 285, "Caisses Distantes rapatriées sur Serveur", kTexteMonica, "",
     {.transparent = true}},
    {"g2", 0, Kind::grid, 120, 5610, kLargeurGrilleMonica, 2475},
    {"g3", 1, Kind::grid, 120, 8115, kLargeurGrilleMonica, 300},
    {"g3", 2, Kind::grid, 120, 8520, kLargeurGrilleMonica, 300},
    {"imgdate", 0, Kind::image, 120, 9120, 3075, 1095, "", {}, "", {.stretch = true}},
    {"Text1", 0, Kind::text_box, 1380, 9240, 1695, 375, "", {"Arial", 11.25, true}},
    {"Text2", 0, Kind::text_box, 1380, 9690, 1695, 375, "", {"Arial", 11.25, true}},
    {"Label8", 0, Kind::label, 120, 9120, 3075, 1095, "", {}, "", {.transparent = true}},
    {"Label1", 0, Kind::label, 3480, 9240, 4200, 285, "", kTexteMonica, "", {.transparent = true}},
    {"Label7", 0, Kind::label, 7920, 9240, 900, 285, " Taille", kTexteMonica, "", {.transparent = true}},
    {"Combo1", 0, Kind::combo_box, 8880, 9195, 1035, 315, "", kTexteMonica},
    {"bt_prog", 0, Kind::image, 14040, 9240, 1095, 1095, "", {}, "", kFaceMonica},
    {"im_prog", 0, Kind::image, 14340, 9330, 495, 495, "", {}, "", kFaceMonica},
    {"li_prog", 0, Kind::label, 14070, 9930, 1035, 255, "", kTexteMonica, "", kLegendeMonica},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false}},
};

std::string montant_monica(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

std::string deux_chiffres_monica(int n) { return txt::zeros(n, 2); }

// The family index 1 to 20 of a kind code's first byte ("A" is 1), 0 for any other.
int famille_monica(unsigned char c) {
  // "A" is byte 65 and gives 1, "T" is 84 and gives 20; "U" (21) and a lower-case "a" (33) fall
  // outside and give 0. The result indexes montants_ directly, so it must never exceed familles.
  const int f = static_cast<int>(c) - 64;
  return f >= 1 && f <= monica2::familles ? f : 0;
}

}  // namespace

monica2::monica2() : ui::Form("monica2") {
  set_caption("Moniteur de Caisse");
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(kEcranMonica);
  Combo1.on_click = [this] { Combo1_Click(); };
  Label8.on_click = [this] { Label8_Click(); };
  imgdate.on_click = [this] { Label8_Click(); };
  Timer1.on_timer = [this] { Timer1_Timer(); };
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
}

void monica2::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  cadre_stat::pose_icone_date(imgdate);
  etape([&] { CAIS_INI::charge_familles(); });
  etape([&] { ges_ress::ouvre_postes_reseau(); });
  for (auto& l : montants_) l.fill(0);
  // Row 0 is the heading, so 30 rows leave room for the 17 local posts in g1 and the 9 distant
  // tills in g2.
  for (ui::Grid* grille : {&g1, &g2}) {
    grille->set_rows(30);
    grille->set_cols(kColonnesMonica);
    grille->set_fixed_rows(1);
    grille->set_fixed_cols(1);
    grille->set_back_colour_fixed(kPecheMonica);
  }
  // A total grid is a single row without a heading: its row 0 is the data row, unlike g1 and g2
  // where data starts at row 1.
  for (int i = 0; i < 3; ++i) {
    g3[i].set_rows(1);
    g3[i].set_cols(kColonnesMonica);
    g3[i].set_fixed_rows(0);
    g3[i].set_fixed_cols(1);
    g3[i].set_back_colour_fixed(kPecheMonica);
    g3[i].set_back_colour(i == 2 ? kOrangeMonica : kPecheMonica);
  }
  for (int i = 0; i < 3; ++i)
    for (int c = 3; c < kColonnesMonica; ++c) g3[i].set_col_alignment(c, ui::flexAlignRightCenter);
  g3[0].set_text_matrix(0, 1, "Total Local");
  g3[1].set_text_matrix(0, 1, "Total Distant");
  g3[2].set_text_matrix(0, 1, "Total Général");
  Combo1.clear();
  for (int taille = 7; taille <= 11; ++taille) Combo1.add_item(std::to_string(taille));
  Combo1.pick(3);
  // Only a blank start date triggers the default, the whole current month, and it then overwrites
  // the end date too: in February 2024 the period becomes 01-02-2024 to 29-02-2024.
  if (txt::trim(Text1.text()).empty()) {
    const dates::Date d = dates::now().date;
    const std::string mois_annee = "-" + deux_chiffres_monica(d.month) + "-" + txt::zeros(d.year, 4);
    Text1.set_text("01" + mois_annee);
    Text2.set_text(deux_chiffres_monica(dates::days_in_month(d.year, d.month)) + mois_annee);
  }
  Timer1_Timer();
}

// Runs at the start of each analysis because the previous one set the columns of empty families to
// width 0 and erased their headings; without this reset a family that sells in the new period
// would stay hidden.
void monica2::lit_tableau() {
  modures::ouvre_postes_moniteur();
  static constexpr const char* entetes[] = {"N°", "Poste", "", "Total", ""};
  static constexpr int largeurs[] = {500, 1200, 15, 1000, 15};
  for (ui::Grid* grille : {&g1, &g2}) {
    for (int c = 0; c < 5; ++c) {
      grille->set_text_matrix(0, c, entetes[c]);
      grille->set_col_width(c, largeurs[c]);
    }
    for (int f = 1; f <= familles; ++f) {
      // The name shown starts at the third character of the entry. The table of names counts from
      // 0 and families from 1, so A (1) reads entry 0 and lands in column 5.
      grille->set_text_matrix(0, kPremiereFamilleMonica + f - 1, txt::trim(txt::mid(g.tab_noms_taux[f - 1], 3)));
      grille->set_col_width(kPremiereFamilleMonica + f - 1, 1000);
    }
    for (int c = kPremiereFamilleMonica + familles; c < kColonnesMonica; ++c) grille->set_col_width(c, 0);
    grille->set_col_alignment(0, ui::flexAlignCenterCenter);
    for (int c = 3; c < kColonnesMonica; ++c) grille->set_col_alignment(c, ui::flexAlignRightCenter);
    for (int c = 0; c < kColonnesMonica; ++c) grille->set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  g2.set_col_alignment(1, ui::flexAlignLeftCenter);
  // Post p is shown in row p + 1: the server, post 0, takes row 1 and Timer1_Timer puts station s
  // in row s + 1.
  g1.set_text_matrix(1, 0, "00");
  g1.set_text_matrix(1, 1, "Serveur");
  for (int n = 1; n <= caisses_distantes; ++n) {
    const enr_article_ext e = modures::lit_caisse_distante(n);
    g2.set_text_matrix(n, 0, txt::trim(e.reference));
    g2.set_text_matrix(n, 1, txt::trim(txt::mid(e.zone_options, 11, 37)));
  }
}

// On false nothing has been added, so the till's row simply stays at zero. Amounts are added to
// what the table already holds, so reading the same file twice in one analysis would count it
// twice.
bool monica2::ajoute_journal(const std::string& chemin, int distante) {
  std::error_code ec;
  if (chemin.empty() || !std::filesystem::is_regular_file(chemin, ec)) return false;
  rapport::LectureBlocs journal(chemin, enr_journal_ventes::size);
  // The first record holds the number of lines, and line k is therefore record k + 1.
  const long n = rec::get(journal.enregistrement(1), &enr_journal_ventes::num_ticket);
  for (long k = 1; k <= n; ++k) {
    const std::string_view r = journal.enregistrement(k + 1);
    if (rec::span(r, &enr_journal_ventes::type) != "L") continue;
    // Keys written year first sort as text in date order, "20240131" before "20240201", so plain
    // string comparison is enough; both ends of the period are included.
    const std::string cle = CAISSE::date_aaaammjj(rec::span(r, &enr_journal_ventes::date));
    if (cle < debut_ || cle > fin_) continue;
    const int f = famille_monica(static_cast<unsigned char>(rec::span(r, &enr_journal_ventes::code)[0]));
    // A code outside A to T is left out of the totals as well as the rows, so the totals agree
    // with the columns shown.
    if (f == 0) continue;
    const double montant = rec::get(r, &enr_journal_ventes::montant);
    // Distant till 1 goes to row 17 and till 9 to row 25, just before the three total rows 26 to
    // 28.
    int ligne = ligne_distante + distante - 1;
    if (distante == 0) {
      // Offset 2 is the third character. A number outside 0 to 16, such as 23, is booked to the
      // server's row, so the amount still appears in a row and not just in the local total.
      const int p = static_cast<int>(txt::val(rec::get(r, &enr_journal_ventes::marques).substr(2, 2)));
      ligne = p >= 0 && p <= 16 ? p : 0;
    }
    montants_[ligne][f] += montant;
    montants_[distante == 0 ? total_local : total_distant][f] += montant;
    montants_[total_general][f] += montant;
  }
  return true;
}

// The row's sum is built from the unrounded amounts, then written in column 3. With `blancs`, the
// test is made on the written text: 0.004 in a two-decimal format reads as zero and leaves the
// cell empty.
void monica2::remplit_ligne(ui::Grid& grille, int rangee, int ligne_montants, bool blancs) {
  double somme = 0;
  auto ecrit = [&](int colonne, double v) {
    const std::string t = montant_monica(v);
    grille.set_text_matrix(rangee, colonne, blancs && txt::val(t) == 0 ? "" : t);
  };
  for (int f = 1; f <= familles; ++f) {
    somme += montants_[ligne_montants][f];
    ecrit(kPremiereFamilleMonica + f - 1, montants_[ligne_montants][f]);
  }
  ecrit(3, somme);
}

void monica2::Timer1_Timer() {
  // Stopped first, so that no tick starts a second analysis over this one.
  Timer1.set_enabled(false);
  lit_tableau();
  debut_ = CAISSE::date_aaaammjj(DATE2000::normalise_date(Text1.text()));
  fin_ = CAISSE::date_aaaammjj(DATE2000::normalise_date(Text2.text()));
  // ajoute_journal only adds, so without this a second analysis would pile up on the first.
  for (auto& l : montants_) l.fill(0);
  ges_ress::ouvre_postes_reseau();
  for (int s = 1; s <= ges_ress::nombre_postes; ++s) {
    g1.set_text_matrix(s + 1, 0, std::to_string(s));
    g1.set_text_matrix(s + 1, 1, txt::trim(ges_ress::lit_poste(s).nom));
  }
  set_mouse_pointer(ui::vbHourglass);
  ajoute_journal(recfile::resolve(fichier_donnees(CAISSE::nom_journal)), 0);
  for (int p = 0; p < postes_locaux; ++p) remplit_ligne(g1, p + 1, p, true);
  Label1.set_caption("Analyse : " + dates::stamp_time(dates::now()));
  for (int n = 1; n <= caisses_distantes; ++n) {
    const enr_article_ext e = modures::lit_caisse_distante(n);
    // The first character of the options switches the till on: with "0" its journal is not read,
    // though lit_tableau still shows its name, and its amounts stay blank.
    if (txt::val(txt::left(e.zone_options, 1)) != 0) lit_caisse_dist(n);
  }
  set_mouse_pointer(ui::vbDefault);
  for (int n = 1; n <= caisses_distantes; ++n) remplit_ligne(g2, n, ligne_distante + n - 1, true);
  remplit_ligne(g3[0], 0, total_local, false);
  remplit_ligne(g3[1], 0, total_distant, false);
  remplit_ligne(g3[2], 0, total_general, false);

  int comptees = 0;
  // The grand total decides, as written in the grid, so a family is hidden in all five grids at
  // once. This needs the total rows to be filled already.
  for (int c = kPremiereFamilleMonica; c < kPremiereFamilleMonica + familles; ++c) {
    if (txt::val(g3[2].text_matrix(0, c)) == 0) {
      for (ui::Grid* grille : {&g1, &g2, &g3[0], &g3[1], &g3[2]}) grille->set_col_width(c, 0);
      g1.set_text_matrix(0, c, "");
      g2.set_text_matrix(0, c, "");
    } else {
      ++comptees;
    }
  }
  // With g1 15120 wide and four families left, each gets (15120 - 4200) / 4 = 2730. The other
  // columns then add up to 500 + 15 + 1000 + 15 + 10920 = 12450, and column 1 receives 15120 - 480
  // - 12450 = 2190. Counting no family as one avoids a division by zero.
  const int part = (g1.width() - 4200) / (comptees == 0 ? 1 : comptees);
  int autres = 0;
  for (int c = 0; c < kColonnesMonica; ++c) {
    if (c >= kPremiereFamilleMonica && c < kPremiereFamilleMonica + familles && g1.col_width(c) != 0)
      g1.set_col_width(c, part);
    if (c != 1) autres += std::max(0, g1.col_width(c));
  }
  // Column 1 takes what is left inside the borders and the vertical scroll bar, so that no
  // horizontal scroll bar covers the single row of a total grid.
  g1.set_col_width(1, g1.width() - kMargeMonica - autres);
  // Widths are copied from g1 so that each total stands under its own column.
  for (ui::Grid* grille : {&g2, &g3[0], &g3[1], &g3[2]})
    for (int c = 0; c < kColonnesMonica; ++c) grille->set_col_width(c, g1.col_width(c));
}

void monica2::lit_caisse_dist(int n) {
  const enr_article_ext e = modures::lit_caisse_distante(n);
  // The folder is the first 200 characters of the field, and an empty result means there is
  // nothing to read. The journal's name is appended without a separator, so the folder must
  // already end with one.
  const std::string dossier = dossiers::dossier_distant(txt::left(e.zone_complement, 200));
  if (dossier.empty()) return;
  ajoute_journal(recfile::resolve(dossier + CAISSE::nom_journal), n);
}

void monica2::Combo1_Click() {
  // A negative index means nothing is selected; it becomes size 0 and leaves the fonts alone.
  const int choisi = Combo1.list_index();
  const double taille = choisi < 0 ? 0 : txt::val(Combo1.list(choisi));
  if (taille <= 0) return;
  for (ui::Grid* grille : {&g1, &g2, &g3[0], &g3[1], &g3[2]}) grille->set_font_size(taille);
}

void monica2::Label8_Click() {
  // The analysis is rerun only when the dialog reports a choice; otherwise the figures on screen
  // stay as they are.
  if (ch_perio::choisit(Text1, Text2)) Timer1_Timer();
}

// Clicks on a button's image and on its caption both arrive here with the button's index; only 0
// does anything.
void monica2::bt_prog_Click(int index) {
  if (index == 0) ferme_moniteur();
}

void monica2::ferme_moniteur() {
  // The timer is stopped before unloading so that no tick reaches a form being closed.
  Timer1.set_enabled(false);
  unload();
}
