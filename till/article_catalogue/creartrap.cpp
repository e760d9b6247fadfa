#include "till/article_catalogue/creartrap.h"

#include <array>

#include "common/base/globals.h"
#include "common/framework/FORM31.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 2> kControles{{
    {"Label1", 0, Kind::label, 240, 240, 5400, 480, "", {"Arial", 12, true}},
    {"Command1", 0, Kind::button, 3960, 960, 1695, 615, "Fermer", {"Arial", 10, true}},
}};

}  // namespace

creartrap::creartrap() : Form("creartrap") {
  move(left(), top(), 5940, 2040);  // room for its controls and a border
  set_caption("Création rapide d'article");
  apply(kControles);
  Command1.on_click = [this] { unload(); };
}

void creartrap::load() {
  FORM31::centre_fenetre(*this);
  Label1.set_caption("Référence : " + g.reference_a_creer);
}
