/*
 * Lays out a picture divided into four clickable quarters and turns the index of the clicked
 * quarter into a stored colour scheme. One index drives everything: it selects the frame position
 * and name to show, decides the theme switch, and gives the preset number. Loading opens the local
 * file and reads the switches before a click can change and save them. The validation picture
 * stores nothing more; it reloads the theme from what the clicks left, then closes.
 */
#include "till/look_and_setup/init_1001.h"

#include <array>

#include "common/base/etape.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/stores/CAISSE.h"
#include "common/stores/m_switchi.h"
#include "till/look_and_setup/theme_prereglages.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr int switch_theme = 90;
constexpr int image_validation = 124;

struct Zone_init_1001 {
  int gauche, haut;
  const char* nom;
};
// The order is a rule: the position here is the index of the Label2 zone and, less one, the number
// of the preset. The corners repeat those of the Label2 entries in the table below, so move both
// together.
constexpr std::array<Zone_init_1001, 4> zones_init_1001 = {{
    {960, 1320, "Standard Windows"},
    {4470, 1320, "Couleurs Classiques"},
    {960, 3900, "Couleurs Pastel"},
    {4470, 3900, "Couleurs Fluo"},
}};

constexpr ui::Style zone_clic{.transparent = true};
constexpr ui::Style cadre_choix{.transparent = true, .border_colour = ui::rgb(255, 0, 0), .border_width = 3};
constexpr ui::Style cadre_nom{.transparent = true, .border_colour = ui::rgb(0, 0, 0), .border_width = 1};

constexpr ControlDef ecran_init_1001[] = {
    {"Label1", 0, Kind::label, 570, 510, 7335, 345, "Choix des couleurs des zones de saisies", {"Arial", 12, true}, "",
     {.fore = ui::rgb(0, 0, 0), .back = ui::rgb(0xFF, 0xC0, 0x80), .alignment = ui::vbCenter}},
    {"Image1", 0, Kind::image, 960, 1320, 6540, 4755, "", {}, "", {.stretch = true}},
    {"Label2", 0, Kind::label, 960, 1320, 3015, 2175, "", {}, "", zone_clic},
    {"Label2", 1, Kind::label, 4470, 1320, 3015, 2175, "", {}, "", zone_clic},
    {"Label2", 2, Kind::label, 960, 3900, 3015, 2175, "", {}, "", zone_clic},
    {"Label2", 3, Kind::label, 4470, 3900, 3015, 2175, "", {}, "", zone_clic},
    {"Shape1", 0, Kind::shape, 780, 1140, 3375, 2565, "", {}, "", cadre_choix},
    {"Shape2", 0, Kind::shape, 960, 6690, 6540, 495, "", {}, "", cadre_nom},
    {"Label4", 0, Kind::label, 1170, 6780, 6165, 345, "Standard Windows", {"Arial", 12, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
    {"Label3", 0, Kind::label, 960, 7620, 4965, 1215,
     "Cliquez pour choisir un jeu de couleurs prédéfini pour les zones de saisies et d'informations, vous pourrez "
     "choisir vos propres couleurs personnalisées dans 'Outils' et 'Couleurs'",
     {"Arial", 9.75, true}, "", {.fore = ui::rgb(0xC0, 0x40, 0x00), .transparent = true, .word_wrap = true}},
    {"Image2", 0, Kind::image, 6630, 7860, 960, 930, "", {}, "", {.stretch = true}},
};

}  // namespace

init_1001::init_1001() : ui::Form("init_1001") {
  Label2.on_click = [this](int k) { choisit(k); };
  Image2.on_click = [this] { valide(); };
}

void init_1001::load() {
  set_caption("Choix des couleurs des zones de saisies");
  apply(ecran_init_1001);
  set_back_colour(ui::rgb(255, 255, 255));
  set_border_style(0);
  set_width(8475);
  set_height(9615);
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([] { CAISSE::ouvre_fichier_local(); });
  etape([&] { Image1.set_picture(images::charge_image("kq_img_124.gif")); });
  etape([&] { Image2.set_picture(images::icone_bouton(image_validation)); });
  etape([] { m_switchi::charge_switchs(); });
  etape([] { ui::do_events(); });
}

void init_1001::choisit(int k) {
  if (k < 0 || k >= static_cast<int>(zones_init_1001.size())) return;
  const Zone_init_1001& z = zones_init_1001[static_cast<size_t>(k)];
  // The frame starts 180 twips outside the zone, as the table places it at opening: 960 - 180 =
  // 780 and 1320 - 180 = 1140.
  Shape1.move(z.gauche - 180, z.haut - 180);
  Label4.set_caption(z.nom);
  // Zone 0 only turns the switch off and leaves the stored preset alone. The others turn it on and
  // write preset k - 1, so zone 3, "Couleurs Fluo", writes preset 2.
  if (k == 0) {
    m_switchi::ecrit_switch(switch_theme, 0);
  } else {
    m_switchi::ecrit_switch(switch_theme, 1);
    etape([k] { theme_prereglages::ecrit_prereglage(static_cast<theme_prereglages::Prereglage>(k - 1)); });
  }
  etape([] { m_switchi::sauve_switchs(); });
}

void init_1001::valide() {
  // The clicks changed only what is stored, so the theme is loaded here, once, after the last
  // choice.
  etape([] { gesecra::charge_theme_couleurs(); });
  unload();
}
