#include "common/framework/barret.h"

#include <string>

namespace {

using ui::Kind;

constexpr int largeur_barre = 4800;

constexpr ui::ControlDef kControlsBarret[] = {
    {"Shape1", 0, Kind::shape, 240, 240, largeur_barre, 375, "", {}, ""},
    {"Shape2", 0, Kind::shape, 240, 240, 0, 375, "", {}, "", {.back = ui::rgb(0, 0, 160)}},
    {"Label1", 0, Kind::label, 240, 720, largeur_barre, 315, "0 %", {"Arial", 9.75, true}, "",
     {.alignment = ui::vbCenter}},
};

}  // namespace

barret::barret() : Form("barret") {
  set_border_style(3);
  set_caption("Progression");
  set_width(5400);
  set_height(1500);
  apply(kControlsBarret);
}

void barret::ouvre_au_centre() {
  load_form();
  move((ui::host().screen_width() - width()) / 2, (ui::host().screen_height() - height()) / 2);
  montre(0);
  show();
}

void barret::montre(int pourcent) {
  if (pourcent < 0) pourcent = 0;
  if (pourcent > 100) pourcent = 100;
  Shape2.set_fill_style(0);
  Shape2.set_fill_colour(ui::rgb(0, 0, 160));
  Shape2.set_width(largeur_barre * pourcent / 100);
  Label1.set_caption(std::to_string(pourcent) + " %");
}
