/*
 * Builds the sound settings page, fills its grid with one row per till event and turns clicks into
 * changes of the sounds file. The event number travels in a zero-width fifth column, so a click
 * finds its record from the row alone. A sound or its on/off state is written to the file first
 * and redrawn only if the write succeeded. The general switch works differently: its state stays
 * in the hidden caption of Text1 until ferme() stores it, closes the sounds file and unloads the
 * window.
 */
#include "settings/shell/quarnon.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/m_switchi.h"
#include "settings/shell/sons_module.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int kLargeurGrilleQuarnon = 9600;
constexpr int kLargeurFonctionQuarnon = 4000, kLargeurIconeQuarnon = 510;
constexpr int kBarreQuarnon = 280;
constexpr int kHauteurLigneQuarnon = 510;
constexpr int kIconeJoueQuarnon = 95;
constexpr ui::FontDef kPoliceQuarnon{"Arial", 12};
constexpr ui::FontDef kGrasQuarnon{"Arial", 12, true};

struct EvenementQuarnon {
  const char* libelle;
  const char* numero;
};
// The number is the key given to lit_son and ecrit_son, so changing one ties the event to another
// record. An empty number makes a heading row, without icons and deaf to clicks.
constexpr std::array<EvenementQuarnon, 6> kLignesQuarnon = {{
    {"Général", ""},
    {"Code inconnu", "1"},
    {"Rappel Sauvegarde", "2"},
    {"Mot de passe", "3"},
    {"Cloture de Caisse", "4"},
    {"Double confirmation", "5"},
}};

const std::vector<ControlDef>& table_quarnon() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"titre", 0, Kind::label, 600, 420, 14160, 480, "Gestion des sons", {"Arial", 14.25, true}, "",
         {.alignment = ui::vbCenter, .transparent = true}},
        {"Grid1", 0, Kind::grid, 600, 1440, kLargeurGrilleQuarnon, 3660, "", kPoliceQuarnon},
        {"Label2", 0, Kind::label, 10560, 1080, 4200, 330, "Sons disponibles", kGrasQuarnon, "", {.transparent = true}},
        {"File1", 0, Kind::file_list, 10560, 1440, 4200, 7560, "", kPoliceQuarnon},
        {"Label1", 0, Kind::label, 600, 5400, 3000, 360, "Activer les sons ", kGrasQuarnon, "",
         {.alignment = ui::vbRightJustify, .transparent = true}},
        {"Image2", 0, Kind::image, 3720, 5430, 1125, 300, "", {}, "", {.stretch = true}},
        {"Text1", 0, Kind::label, 0, 0, 600, 300, "0", {}, "", {.visible = false}},
        {"Image1", 0, Kind::image, 14040, 9600, 720, 720, "", {}, "", {.stretch = true}},
    };
    // Added inside the initialiser, so these entries join the table once, however often the window
    // loads.
    X_CAIS_22::ajoute_places_cadre(v);
    return v;
  }();
  return t;
}

}  // namespace

quarnon::quarnon() : ui::Form("quarnon") {
  Grid1.on_click = [this] { clic_grille(Grid1.row(), Grid1.col()); };
  File1.on_click = [this] {
    // A negative index means no file is selected, so there is no name to play.
    if (File1.list_index() >= 0) sons_module::joue(File1.file_name());
  };
  Image2.on_click = [this] { coche(); };
  Label1.on_click = [this] { coche(); };
  Image1.on_click = [this] { ferme(); };
}

// The order matters: apply() sets up the controls before the later steps fill them, and Text1
// receives its value before affiche_oui() chooses the picture from it.
void quarnon::load() {
  lus_ = m_switchi::Lus();
  set_caption("Gestion des sons");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  set_font({"Arial", 12});
  apply(table_quarnon());
  // 1. The whole work area, the theme.
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  // 2. The sound folder's ".wav" files.
  etape([this] {
    File1.set_pattern("*.wav");
    File1.set_path(sons_module::dossier_sons());
  });
  // 3 to 5. The closing picture, the grid, the tick of switch 177.
  etape([this] { Image1.set_picture(ressources().Image3.picture()); });
  etape([this] { charge_tableau(); });
  // The absolute value lets a switch stored as -1 count as ticked, since the tick is tested
  // against the text "1".
  Text1.set_caption(std::to_string(std::abs(m_switchi::lit_switch(switch_sons))));
  etape([this] { affiche_oui(); });
}

// If the sounds file can't be opened, the user is told and the grid is still filled.
void quarnon::charge_tableau() {
  if (!sons_module::ouvre_sons())
    boite_message::message("Le fichier des sons « " + std::string(sons_module::nom_fichier) +
                           " » ne peut pas être ouvert : " + sons_module::fichier_sons().error());
  Grid1.clear();
  Grid1.set_cols(5);
  Grid1.set_rows(1);
  Grid1.set_fixed_rows(1);
  Grid1.set_fixed_cols(0);
  Grid1.set_text_matrix(0, 0, "Fonction");
  Grid1.set_text_matrix(0, 1, "Son");
  Grid1.set_col_width(0, kLargeurFonctionQuarnon);
  // The sound name takes what the other columns leave: with a grid 9600 wide, 9600 - 280 - 4000 -
  // 2 * 510 = 4300.
  Grid1.set_col_width(1, Grid1.width() - kBarreQuarnon - kLargeurFonctionQuarnon - 2 * kLargeurIconeQuarnon);
  Grid1.set_col_width(2, kLargeurIconeQuarnon);
  Grid1.set_col_width(3, kLargeurIconeQuarnon);
  Grid1.set_col_width(4, 0);
  for (int c = 0; c < 5; ++c) {
    Grid1.set_col_alignment(c, ui::flexAlignLeftCenter);
    Grid1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  Grid1.set_row_height(0, kHauteurLigneQuarnon);
  for (const EvenementQuarnon& e : kLignesQuarnon) ajoute_ligne(e.libelle, e.numero);
}

void quarnon::ajoute_ligne(const std::string& libelle, const std::string& numero) {
  const int r = Grid1.rows();
  Grid1.set_rows(r + 1);
  Grid1.set_row_height(r, kHauteurLigneQuarnon);
  Grid1.set_text_matrix(r, 0, libelle);
  Grid1.set_text_matrix(r, 4, numero);
  const int n = static_cast<int>(txt::val(numero));
  // An empty number evaluates to 0, so "Général" keeps its label and gets neither sound nor icons.
  if (n == 0) return;
  const enr_son son = sons_module::lit_son(n);
  icc& res = ressources();
  Grid1.set_text_matrix(r, 1, txt::trim(son.nom_son));
  Grid1.set_cell_picture(r, 2, res.p11[kIconeJoueQuarnon].picture());
  Grid1.set_cell_picture_alignment(r, 2, ui::flexAlignCenterCenter);
  Grid1.set_cell_picture(r, 3, res.oui[son.actif == 1 ? 3 : 2].picture());
  Grid1.set_cell_picture_alignment(r, 3, ui::flexAlignCenterCenter);
}

void quarnon::clic_grille(int r, int c) {
  // Turns away clicks outside the rows, on the title row and on "Général", whose fifth cells hold
  // no number.
  if (r < 0 || r >= Grid1.rows() || txt::trim(Grid1.text_matrix(r, 4)).empty()) return;
  const int n = static_cast<int>(txt::val(Grid1.text_matrix(r, 4)));
  if (!sons_module::ouvre_sons()) {
    boite_message::message("Le fichier des sons ne peut pas être ouvert : " + sons_module::fichier_sons().error());
    return;
  }
  // Returns false once the failure has been told; callers then leave at once, so the grid keeps
  // showing the earlier setting.
  auto ecrit = [&](const enr_son& son) {
    if (sons_module::ecrit_son(n, son)) return true;
    boite_message::message("Le réglage du son n'a pas pu être enregistré : " + sons_module::fichier_sons().error());
    return false;
  };
  icc& res = ressources();
  if (c == 2) {
    // Plays the sound assigned to the row, not the one selected in the list, and even when the
    // event is switched off. A row without a name plays the default sound.
    const std::string nom = txt::trim(Grid1.text_matrix(r, 1));
    sons_module::joue(nom.empty() ? sons_module::son_defaut : nom);
  } else if (c == 1 && File1.list_index() >= 0) {
    const std::string fichier = File1.file_name();
    // The record is read again before the change, so fields not touched here are written back as
    // they were.
    enr_son son = sons_module::lit_son(n);
    son.nom_son = fichier;
    // Assigning a sound also switches the event on, hence both icons are redrawn below.
    son.actif = 1;
    if (!ecrit(son)) return;
    Grid1.set_text_matrix(r, 1, fichier);
    Grid1.set_cell_picture(r, 2, res.p11[kIconeJoueQuarnon].picture());
    Grid1.set_cell_picture(r, 3, res.oui[3].picture());
    sons_module::joue(fichier);
  } else if (c == 3) {
    enr_son son = sons_module::lit_son(n);
    son.actif = son.actif == 0 ? 1 : 0;
    if (!ecrit(son)) return;
    Grid1.set_cell_picture(r, 3, res.oui[son.actif == 1 ? 3 : 2].picture());
  }
}

// Pictures 0 and 1 of this array show the general tick; the grid rows use 2 and 3 for off and on.
void quarnon::affiche_oui() { Image2.set_picture(ressources().oui[Text1.caption() == "1" ? 1 : 0].picture()); }

// Changes only the caption and the picture; the switch itself is not written until ferme().
void quarnon::coche() {
  Text1.set_caption(Text1.caption() == "1" ? "0" : "1");
  affiche_oui();
}

// The switch is set before sauve_switchs() so that the save includes it. A failed save is reported
// but doesn't keep the window open.
void quarnon::ferme() {
  lus_.ecrit_switch(switch_sons, txt::val(Text1.caption()));
  if (!m_switchi::sauve_switchs())
    boite_message::message("Le réglage « Activer les sons » n'a pas pu être enregistré dans le fichier des switchs.");
  sons_module::ferme_sons();
  unload();
}
