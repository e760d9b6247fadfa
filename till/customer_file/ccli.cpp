#include "till/customer_file/ccli.h"

#include <array>

#include "common/base/globals.h"
#include "common/base/text.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 2> kControles{{
    {"Label1", 0, Kind::label, 240, 240, 5400, 480, "", {"Arial", 12, true}},
    {"Command1", 0, Kind::button, 3960, 960, 1695, 615, "Fermer", {"Arial", 10, true}},
}};

}  // namespace

ccli::ccli() : Form("ccli") {
  move(left(), top(), 5940, 2040);  // room for its controls and a border
  set_caption("Fiche client");
  apply(kControles);
  Command1.on_click = [this] { unload(); };
}

void ccli::load() {
  if (txt::starts_with(g.champ_recherche, "#C#")) g.champ_recherche = txt::mid(g.champ_recherche, 4);
  Label1.set_caption("Nouveau client, carte : " + g.champ_recherche);
}

// The card code was for this card only: the next message box must not show it as a hint.
void ccli::unload_event(int&) { g.champ_recherche.clear(); }
