/*
 * Draws the two slider pictures and keeps them in one shared form, from which the option pages
 * copy them by state. Go through images_options to reach them, since it loads the form before
 * handing it out.
 */
#include "settings/options/ica.h"

#include <array>

namespace {

constexpr int kLargeurCurseurIca = 75;
constexpr int kHauteurCurseurIca = 20;

constexpr std::array<ui::ControlDef, 2> kControlsIca = {{
    {"oui", 0, ui::Kind::image, 0, 0, 1125, 300},
    {"oui", 1, ui::Kind::image, 1200, 0, 1125, 300},
}};

}  // namespace

ica::ica() : ui::Form("ica") { apply(kControlsIca); }

void ica::load() {
  for (int i = 0; i < 2; ++i) oui[i].set_picture(curseur(i == 1));
}

pic::Picture ica::curseur(bool actif) {
  const pic::Colour fond = pic::rgb(255, 255, 255), rail = pic::rgb(220, 220, 220), bord = pic::rgb(128, 128, 128);
  const pic::Colour bloc = actif ? pic::rgb(0, 160, 60) : pic::rgb(210, 30, 30);
  pic::Picture p(kLargeurCurseurIca, kHauteurCurseurIca, fond);
  p.rectangle(0, 0, kLargeurCurseurIca, kHauteurCurseurIca, rail, true);
  p.rectangle(0, 0, kLargeurCurseurIca, kHauteurCurseurIca, bord, false);
  // The block on the side of its state, the word on the other.
  const int bloc_x = actif ? kLargeurCurseurIca - 28 : 0;
  // When on, bloc_x is 75 - 28 = 47, so the 27-pixel block starts at 48 and ends at the right
  // edge; when off it starts at 1, inside the border.
  p.rectangle(bloc_x + 1, 1, 27, kHauteurCurseurIca - 2, bloc, true);
  p.text(actif ? 8 : 36, 2, actif ? "Oui" : "Non", bloc, "Arial", 9, true);
  return p;
}

ica& images_options() {
  ica& f = ui::the<ica>();
  f.load_form();
  return f;
}
