#include "till/customer_tools/fienfant.h"

#include <array>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 2> controles_fienfant{{
    {"Label1", 0, Kind::label, 240, 240, 5400, 480, "", {"Arial", 12, true}},
    {"Command1", 0, Kind::button, 3960, 960, 1695, 615, "Fin", {"Arial", 10, true}},
}};

}  // namespace

fienfant::fienfant() : ui::Form("fienfant") {
  set_key_preview(true);
  Command1.on_click = [this] { unload(); };
}

void fienfant::load() {
  move(left(), top(), 5940, 2040);
  apply(controles_fienfant);
  const std::string liste = txt::trim(CAIS_INI::lit_parametre(1907 + g.numero_liste));
  set_caption(liste.empty() ? "Suivi du client" : liste);
  Label1.set_caption("Client N° " + txt::zeros(g.nb_clients, 4) + ", liste " + std::to_string(g.numero_liste));
}

void fienfant::form_key_down(int& key_code, int) {
  if (key_code != ui::vbKeyEscape) return;
  key_code = 0;
  unload();
}
