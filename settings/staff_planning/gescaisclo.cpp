/*
 * Shows the cash closures of a period in a grid that stays empty until the user asks for the
 * analysis. On loading, the period kept from the last use is put back, or today when there is
 * none, and a click hint is shown over the empty table. Choosing another period stores it and
 * empties the grid; the analysis then reads the two date boxes, fills the rows and takes the hint
 * away. Print and export work on the grid as it stands, so they come after an analysis.
 */
#include "settings/staff_planning/gescaisclo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/tableau_module.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/timerr_clic.h"
#include "common/stores/Module1.h"
#include "settings/staff_planning/historique_clotures.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr ui::FontDef kDateGescaisclo{"Arial", 12};
constexpr const char* kBoutonsGescaisclo[] = {"000:108:Fin", "001:099:Imprimer", "002:029:Export", "003:003:Analyse"};
constexpr const char* kAnalyseGescaisclo = "3";

const std::vector<ui::ControlDef>& table_gescaisclo() {
  static const std::vector<ui::ControlDef> t = [] {
    const ui::Style date{.back = ui::rgb(255, 255, 192), .alignment = ui::vbCenter};
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 150, 240, 14955, 8265, "", {}, "8"},
        {"imgdate", 0, Kind::image, 150, 9500, 3075, 1095, "", {}, "", {.stretch = true}},
        {"Text1", 0, Kind::text_box, 1560, 9630, 1455, 345, "", kDateGescaisclo, "2", date},
        {"Text2", 0, Kind::text_box, 1560, 10050, 1455, 345, "", kDateGescaisclo, "2", date},
        {"Label3", 0, Kind::label, 90, 9420, 3255, 1215, "", {}, "",
         {.transparent = true, .tooltip = "Modifier la période"}},
        {"souris_clic", 0, Kind::image, 1680, 8610, 495, 510, "", {}, "", {.stretch = true}},
        {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0},
    };
    // Button 0 stands furthest right and the others follow towards the left, so the array goes
    // from the largest position to the smallest.
    const int gauche[] = {14040, 8280, 7110, 5940};
    for (int i = 0; i <= 3; ++i) bouton_prog::ajoute_place_bouton(v, i, gauche[i], 9500);
    return v;
  }();
  return t;
}

}  // namespace

gescaisclo::gescaisclo() : Form("gescaisclo") {
  set_caption("Historique des Clôtures de caisse");
  set_width(15270);
  set_height(10650);
  set_back_colour(ui::rgb(255, 255, 255));
  apply(table_gescaisclo());
  Text1.set_locked(true);
  Text2.set_locked(true);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Label3.on_click = [this] { choisit_periode(); };
  Text2.on_click = [this] { choisit_periode(); };
  // Each tick inverts the picture's visibility, which makes the hint blink for as long as the
  // timer runs.
  Timer_clic.on_timer = [this] { souris_clic.set_visible(!souris_clic.visible()); };
}

void gescaisclo::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  dessine_tableau();
  for (const char* b : kBoutonsGescaisclo) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] { cadre_stat::pose_icone_date(imgdate); });
  // The setting is two dates of ten characters with nothing between them: characters 1 to 10 are
  // the start, 11 to 20 the end. choisit_periode writes the same layout, so the two must change
  // together.
  const std::string periode = Module1::lit_reglage_local(cle_periode);
  Text1.set_text(txt::trim(periode).empty() ? dates::today() : txt::left(periode, 10));
  Text2.set_text(txt::trim(periode).empty() ? dates::today() : txt::mid(periode, 11, 10));
  Text1.set_text(DATE2000::normalise_date(Text1.text()));
  Text2.set_text(DATE2000::normalise_date(Text2.text()));
  // The length is checked only when both dates parse. A longer period falls back to today in the
  // boxes alone; the stored setting keeps its value until another period is chosen.
  dates::Date debut, fin;
  if (dates::parse(Text1.text(), debut) && dates::parse(Text2.text(), fin) &&
      dates::day_number(fin) - dates::day_number(debut) > historique_clotures::jours_max) {
    boite_message::message("Vous ne pouvez pas visualiser une periode supérieure a une année !");
    Text1.set_text(dates::today());
    Text2.set_text(dates::today());
  }
  etape([&] { timerr_clic::montre_clic(*this, kAnalyseGescaisclo); });
  ui::do_events();
}

void gescaisclo::dessine_tableau() {
  g1.set_rows(1);
  g1.clear();
  g1.set_cols(7);
  g1.set_rows(rangees_preparees);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_row(0);
  using colonnes_grille::Colonne;
  // The last column has width 0: analyse_clotures fills it like the other six, but its text stays
  // out of view.
  const Colonne colonnes[] = {
      {"Date", 1500, ui::flexAlignCenterCenter},           {"Heure", 1000, ui::flexAlignCenterCenter},
      {"Premier Ticket", 2000, ui::flexAlignCenterCenter}, {"Dernier Ticket", 2000, ui::flexAlignCenterCenter},
      {"NB de Lignes", 2000, ui::flexAlignCenterCenter},   {"Solde", 1500, ui::flexAlignRightCenter},
      {"Utilisateur", 0, ui::flexAlignLeftCenter},
  };
  colonnes_grille::pose(g1, colonnes, 6);
}

void gescaisclo::choisit_periode() {
  if (ch_perio::choisit(Text1, Text2)) {
    Module1::ecrit_reglage_local(cle_periode, txt::left(Text1.text(), 10) + txt::left(Text2.text(), 10));
    etape([&] { timerr_clic::montre_clic(*this, kAnalyseGescaisclo); });
  }
  // Done even when choisit returns false, so the rows of an earlier analysis go in both cases and
  // the button has to be used again.
  dessine_tableau();
}

void gescaisclo::bouton(int i) {
  switch (i) {
    case 0: ferme_ecran(); break;
    case 1: imprime_historique(); break;
    case 2: exporte_historique(); break;
    case 3: analyse_clotures(); break;
    default: break;
  }
}

void gescaisclo::analyse_clotures() {
  // The pointer found on entry is put back at the end, rather than a fixed default.
  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);
  etape([&] { timerr_clic::cache_clic(*this); });
  dessine_tableau();
  const historique_clotures::Resultat r = historique_clotures::analyse(
      Text1.text(), Text2.text(), [](long n) { Module8::ouvre_barre_progression_simple(n); },
      [] { Module8::avance_barre_progression_simple(); });
  Module8::ferme_barre_progression();
  const int n = static_cast<int>(r.rangees.size());
  // Every closed day of the period has its row.
  g1.set_rows(std::max(rangees_preparees, n + 1));
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < 7; ++c) g1.set_text_matrix(k + 1, c, r.rangees[static_cast<size_t>(k)][static_cast<size_t>(c)]);
  g1.set_top_row(1);
  set_mouse_pointer(pointeur);
  // Told last, once the rows obtained are in place and the progress bar and hourglass are gone.
  if (!r.erreur.empty()) boite_message::message(r.erreur);
}

void gescaisclo::imprime_historique() {
  tableau_module::imprime_tableau(*this, 7, 1, "|COU|DEU|Du : " + Text1.text() + " au " + Text2.text() + "|",
                                  "Historique des Clôtures");
}

void gescaisclo::exporte_historique() {
  // The format reference and the dialogue title travel in the globals, so both are set just before
  // the export starts.
  g.format_export_ref = "REF_HIS_CLOT";
  g.titre_dialogue = "Historique_clotures.txt";
  tableau_module::exporte_tableau(*this, 6, 0, "");
}

void gescaisclo::ferme_ecran() { unload(); }
