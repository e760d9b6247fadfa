/*
 * Shows an error text in a small modal window that closes on a click or by its timer.
 * erreur_affichage() hands the text over through g.msg_texte, which load() copies into the label,
 * so it must be set before the window is shown.
 */
#include "companions/dispeno/form97.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/framework/FORM31.h"
#include "companions/formulaires/images_companions.h"

namespace Dispeno {

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int kDelaiForm97 = 3000;

constexpr std::array<ControlDef, 3> kControlsForm97 = {{
    {"Label1", 0, Kind::label, 480, 240, 3645, 1455, "", {"Arial", 14.25, true}, "",
     {.fore = 0x000000C0, .alignment = 2, .transparent = true, .word_wrap = true}},
    {"Image1", 0, Kind::image, 1770, 1890, 960, 960, "", {}, "", {.stretch = true}},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
}};

}  // namespace

form97::form97() : ui::Form("form97") {}

void form97::load() {
  set_caption("Erreur d'Affichage");
  set_border_style(1);
  set_back_colour(ui::rgb(255, 255, 255));
  // Sized before it is centred, since centring depends on the final size.
  move(left(), top(), 4560, 3030);
  apply(kControlsForm97);
  etapes::etape([&] { FORM31::centre_fenetre(*this); });
  Image1.set_picture(images_companions::bouton(images_companions::Signe::croix, "Fermer"));
  Image1.on_click = [this] { unload(); };
  Label1.set_caption(g.msg_texte);
  Timer1.on_timer = [this] {
    // Stopped before unloading, so that no second tick reaches a window already closing.
    Timer1.set_interval(0);
    unload();
  };
  Timer1.set_interval(kDelaiForm97);
}

void erreur_affichage(const std::string& texte) {
  g.msg_texte = texte;
  ui::the<form97>().show_modal();
}

}  // namespace Dispeno
