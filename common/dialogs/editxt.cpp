#include "common/dialogs/editxt.h"

#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"

namespace {

using ui::Kind;

constexpr long taille_max = 4 << 20;  // a viewer, not an editor: larger files show their start

constexpr ui::ControlDef kControlsEditxt[] = {
    {"ccb", 0, Kind::image, 0, 0, 480, 480},
    {"ccb", 1, Kind::image, 0, 0, 480, 480},
    {"ccb", 2, Kind::image, 0, 0, 480, 480},
    {"ccb", 3, Kind::image, 0, 0, 480, 480},
    {"ccb", 4, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 5, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 6, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 7, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"Label1", 0, Kind::label, 600, 480, 13200, 300, "", {"Arial", 9.75, true}},
    {"Text1", 0, Kind::text_box, 600, 900, 13200, 8100, "", {"Courier New", 10}, "",
     {.multi_line = true, .scroll_bars = 3}},
    {"bt_prog", 0, Kind::image, 12705, 9240, 1095, 1095, "", {}, "", {.visible = false, .stretch = true}},
    {"im_prog", 0, Kind::image, 13005, 9330, 495, 495, "", {}, "", {.visible = false, .stretch = true}},
    {"li_prog", 0, Kind::label, 12735, 9930, 1035, 255, "", {"Arial", 9.75, true}, "",
     {.visible = false, .alignment = ui::vbCenter, .transparent = true}},
};

}  // namespace

editxt::editxt() : ui::Form("editxt") {
  set_border_style(0);
  set_width(14400);
  set_height(10800);
  set_key_preview(true);
  apply(kControlsEditxt);
  bt_prog.on_click = [this](int) { unload(); };
  li_prog.on_click = [this](int) { unload(); };
}

void editxt::load() {
  X_CAIS_22::place_cadre_habillage(*this);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  bouton_prog::affiche_bouton_prog(*this, "000:129:Fermer");
  Label1.set_caption(g.titre_dialogue);
  std::ifstream in(g.titre_dialogue, std::ios::binary);
  std::string octets(taille_max, '\0');
  in.read(octets.data(), taille_max);
  octets.resize(static_cast<size_t>(in.gcount()));
  Text1.set_text(cp1252::decode(octets));
  Text1.set_locked(true);
}

void editxt::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    unload();
  }
}
