/*
 * Lets the user choose the text and background colours of nine kinds of screen zone, and whether
 * these custom colours are used. Each row has a sample label between two roles: it previews the
 * colours and, at validation, is the source they are saved from. A click on a palette stores the
 * colour of the pixel at once, in the shared theme arrays and through theme_prereglages, while a
 * preset only repaints the samples. The validation button then saves the nine samples and the
 * on/off switch, and closes the form.
 */
#include "till/look_and_setup/ggcoul.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAISSE.h"
#include "common/stores/m_switchi.h"
#include "till/look_and_setup/theme_prereglages.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int switch_theme_ggcoul = 90;
constexpr int image_validation_ggcoul = 124;
// Windows system colours for button text and button face: the high bit marks a system colour
// rather than an RGB value. The samples start with them until a theme colour replaces them.
constexpr int32_t texte_bouton_ggcoul = static_cast<int32_t>(0x80000012u);
constexpr int32_t face_bouton_ggcoul = static_cast<int32_t>(0x8000000Fu);

// Top left corner of a row and the zone name shown in its sample.
struct Rangee_ggcoul {
  int gauche, haut;
  const char* zone;
};
// Entries 1 to 9.
constexpr std::array<Rangee_ggcoul, 9> rangees_ggcoul = {{
    {210, 270, "Zones de Libellés"},
    {210, 1170, "Zones de Saisies"},
    {210, 2040, "Zones d'information"},
    {210, 2910, "Zones de Listes"},
    {180, 3780, "Zones de Titre"},
    {180, 4650, "Textes d'explication"},
    {180, 5520, "Nom de sous titre"},
    {180, 6390, "Entête des Tableaux"},
    {180, 7260, "Divers"},
}};

constexpr ui::FontDef police_ggcoul = {"Arial", 9.75, true};
constexpr ui::FontDef legende_police_ggcoul = {"Arial", 8.25, true};
constexpr ui::Style legende_ggcoul{.fore = ui::rgb(255, 128, 0), .transparent = true};
constexpr ui::Style apercu_ggcoul{.fore = texte_bouton_ggcoul, .back = face_bouton_ggcoul, .alignment = ui::vbCenter};
constexpr ui::Style image_ggcoul{.stretch = true};

// The position of a name is the button's index, which Command2_Click converts to a Prereglage, so
// this order must follow that enumeration.
constexpr std::array<const char*, 4> noms_prereglages_ggcoul = {"Contrasté", "Pastel", "Fluo", "N && B"};  // "&&" shows one "&"

// The table is built on the first call and kept, so later openings of the form reuse it. Control
// indexes run from 1 to 9 like the theme entries, while the array of rows starts at 0, hence i -
// 1.
const std::vector<ControlDef>& ecran_ggcoul() {
  static const std::vector<ControlDef> table = [] {
    std::vector<ControlDef> t;
    for (int i = 1; i <= 9; ++i) {
      const Rangee_ggcoul& r = rangees_ggcoul[static_cast<size_t>(i - 1)];
      // Everything in a row is placed relative to its corner: in row 1, at 210, the text palette
      // starts at 210 + 6900 = 7110 and the background palette at 210 + 11670 = 11880.
      const int x = r.gauche, y = r.haut;
      t.push_back({"Frame1", i, Kind::frame, x, y, 14775, 735});
      t.push_back({"Label1", i, Kind::label, x + 510, y + 240, 3285, 285, r.zone, police_ggcoul, "", apercu_ggcoul});
      t.push_back({"Label2", i, Kind::label, x + 4530, y + 270, 2295, 435, "Couleur d'écriture  >>", legende_police_ggcoul, "",
                   legende_ggcoul});
      t.push_back({"Picture3", i, Kind::picture_box, x + 6900, y, 2415, 765});
      t.push_back({"Label3", i, Kind::label, x + 9510, y + 270, 2085, 315, "Fond de la zone  >>", legende_police_ggcoul, "",
                   legende_ggcoul});
      t.push_back({"Picture2", i, Kind::picture_box, x + 11670, y, 2415, 765});
    }
    // The preset buttons are 1560 apart and 1545 wide, so they start at 5070, 6630, 8190 and 9750
    // with a gap of 15.
    for (int k = 0; k < 4; ++k)
      t.push_back({"Command2", k, Kind::button, 5070 + 1560 * k, 9150, 1545, 1185, noms_prereglages_ggcoul[static_cast<size_t>(k)],
                   police_ggcoul});
    t.push_back({"Frame2", 0, Kind::frame, 210, 9540, 3885, 795});
    t.push_back({"Label4", 0, Kind::label, 360, 9630, 2085, 645, "J'utilise les couleurs personnalisées", police_ggcoul,
                 "", {.transparent = true, .word_wrap = true}});
    t.push_back({"oui", 0, Kind::image, 2760, 9780, 1125, 300, "", {}, "", image_ggcoul});
    t.push_back({"Check1", 0, Kind::check_box, 14520, 8340, 255, 825});
    t.push_back({"command3d1", 0, Kind::image, 14010, 9540, 960, 930, "", {}, "", image_ggcoul});
    return t;
  }();
  return table;
}

}  // namespace

ggcoul::ggcoul() : ui::Form("ggcoul") {
  Picture3.on_mouse_down = [this](int i, const ui::MouseArgs& m) { Picture3_MouseDown(i, m); };
  Picture2.on_mouse_down = [this](int i, const ui::MouseArgs& m) { Picture2_MouseDown(i, m); };
  Command2.on_click = [this](int k) { Command2_Click(k); };
  oui.on_click = [this] { oui_Click(); };
  command3d1.on_click = [this] { command3d1_Click(); };
}

void ggcoul::load() {
  // A fresh set of read switches for each opening; command3d1_Click writes the changed switch
  // through it.
  lus_ = m_switchi::Lus();
  set_caption("Gestion des Couleurs");
  apply(ecran_ggcoul());
  set_back_colour(ui::rgb(255, 255, 255));
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { command3d1.set_picture(images::icone_bouton(image_validation_ggcoul)); });
  for (int k = 0; k < 4; ++k) etape([&] { Command2[k].set_picture(images::icone_bouton(169 + k)); });
  etape([] { CAISSE::ouvre_fichier_local(); });
  // Must come before the loop below, which reads the theme arrays to colour the samples.
  etape([] { gesecra::charge_theme_couleurs(); });
  for (int i = 1; i <= 9; ++i) {
    etape([&] {
      // Both boxes of a row show the same palette; only the box clicked decides between text and
      // background.
      const pic::Picture& palette = ressources().Picture1.picture();
      Picture3[i].set_picture(palette);
      Picture2[i].set_picture(palette);
    });
    etape([&] {
      // -1 means that no colour is set for the entry: the sample then keeps the system colour
      // given by the table.
      if (g.theme_couleur_texte[static_cast<size_t>(i)] != -1)
        Label1[i].set_fore_colour(g.theme_couleur_texte[static_cast<size_t>(i)]);
      if (g.theme_couleur_fond[static_cast<size_t>(i)] != -1)
        Label1[i].set_back_colour(g.theme_couleur_fond[static_cast<size_t>(i)]);
    });
  }
  // A switch stored as -1 counts as on, like 1, hence the absolute value for the check box.
  etape([&] { Check1.set_value(std::abs(m_switchi::lit_switch(switch_theme_ggcoul))); });
  etape([&] { analyse_sww(); });
  etape([] { ui::do_events(); });
}

// The image only mirrors Check1, which holds the state, so this has to be called after each change
// of the box.
void ggcoul::analyse_sww() { oui.set_picture(ressources().oui[Check1.value() == 0 ? 0 : 1].picture()); }

void ggcoul::Picture3_MouseDown(int entree, const ui::MouseArgs& m) {
  const int32_t c = Picture3[entree].point(m.x, m.y);
  // Without this return, the -1 given outside the picture would be stored, and -1 stands for "no
  // colour" in the theme arrays.
  if (c == -1) return;  // outside the picture
  g.theme_couleur_texte[static_cast<size_t>(entree)] = c;
  // The second argument picks the half of the pair: false for the text colour, true for the
  // background.
  theme_prereglages::ecrit_couleur(entree, false, c);
  Label1[entree].set_fore_colour(c);
}

void ggcoul::Picture2_MouseDown(int entree, const ui::MouseArgs& m) {
  const int32_t c = Picture2[entree].point(m.x, m.y);
  if (c == -1) return;
  g.theme_couleur_fond[static_cast<size_t>(entree)] = c;
  theme_prereglages::ecrit_couleur(entree, true, c);
  Label1[entree].set_back_colour(c);
}

void ggcoul::Command2_Click(int index) {
  if (index < 0 || index > 3) return;
  // The index has been checked just above, so the conversion yields one of the four presets. The
  // pairs count from 0: entry 1 takes pair 0 and entry 9 takes pair 8.
  const auto& paires = theme_prereglages::paires(static_cast<theme_prereglages::Prereglage>(index));
  for (int i = 1; i <= 9; ++i) {
    // Only the samples change here. Neither the theme arrays nor the stored colours move until the
    // validation button is used, so presets can be tried one after the other.
    Label1[i].set_back_colour(paires[static_cast<size_t>(i - 1)].fond);
    Label1[i].set_fore_colour(paires[static_cast<size_t>(i - 1)].texte);
  }
}

void ggcoul::oui_Click() {
  Check1.set_value(Check1.value() == 0 ? 1 : 0);
  analyse_sww();
}

void ggcoul::command3d1_Click() {
  for (int i = 1; i <= 9; ++i) {
    // The colours are read back from the samples because that is where palette picks and presets
    // meet; a preset reaches the theme arrays only through this loop.
    g.theme_couleur_texte[static_cast<size_t>(i)] = Label1[i].fore_colour();
    etape([&] { theme_prereglages::ecrit_couleur(i, false, Label1[i].fore_colour()); });
    g.theme_couleur_fond[static_cast<size_t>(i)] = Label1[i].back_colour();
    etape([&] { theme_prereglages::ecrit_couleur(i, true, Label1[i].back_colour()); });
  }
  // The switch is written as 0 or 1 and must be set before sauve_switchs, which saves the
  // switches.
  lus_.ecrit_switch(switch_theme_ggcoul, std::abs(Check1.value()));
  etape([] { m_switchi::sauve_switchs(); });
  unload();
}
