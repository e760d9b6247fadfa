#include "till/rentals/locationn.h"

#include <array>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 2> controles_locationn{{
    {"Label1", 0, Kind::label, 240, 240, 5400, 480, "", {"Arial", 12, true}},
    {"Command1", 0, Kind::button, 3960, 960, 1695, 615, "Fin", {"Arial", 10, true}},
}};

}  // namespace

locationn::locationn() : ui::Form("locationn") {
  set_key_preview(true);
  Command1.on_click = [this] { unload(); };
}

void locationn::load() {
  move(left(), top(), 5940, 2040);
  FORM31::centre_fenetre(*this);
  apply(controles_locationn);
  set_caption("Locations");
  demande_ = g.titre_dialogue;
  g.titre_dialogue.clear();
  if (txt::starts_with(demande_, "|N|"))
    Label1.set_caption("Locations du client N° " + txt::trim(txt::mid(demande_, 16, 15)));
  else if (txt::starts_with(demande_, "|F|"))
    Label1.set_caption("Locations de l'article N° " + txt::trim(txt::mid(demande_, 4)));
}

void locationn::form_key_down(int& key_code, int) {
  if (key_code != ui::vbKeyEscape) return;
  key_code = 0;
  unload();
}
