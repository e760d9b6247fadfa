// The independent serial drawer.
#include <cmath>
#include <optional>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/temposer.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/controle_serie.h"
#include "common/stores/CAISSE.h"
#include "platform/sys/tight_wait.h"

namespace TIROIR {

namespace {

constexpr const char* message_echec =
    "Poblème sur la communication avec le tiroir caisse indépendant en mode série !";

// A port of the drawer's own: a receipt port kept open on the shared control cannot block it.
ControleSerie& port_tiroir() {
  static ControleSerie c;
  return c;
}

// The bytes of five 3-wide cells; a blank cell adds nothing, a cell that is not a number (letters
// included) or not a byte fails the whole sequence.
std::optional<std::string> sequence(const std::string& fiche) {
  const std::string s = txt::pad_right(fiche, 15);
  std::string out;
  for (int i = 0; i < 5; ++i) {
    const std::string cellule = txt::mid(s, 3 * i + 1, 3);
    if (txt::trim(cellule).empty()) continue;
    const std::optional<double> lu = txt::nombre_saisi(cellule);
    if (!lu) return std::nullopt;
    const double v = std::nearbyint(*lu);
    if (v < 0 || v > 255) return std::nullopt;
    out += octet(static_cast<int>(v));
  }
  return out;
}

}  // namespace

bool actionne_tiroir_serie() {
  CAISSE::ouvre_fichier_local();
  const int port = static_cast<int>(std::nearbyint(txt::val(txt::mid(CAISSE::lit_parametre_local(190), 3, 2))));
  const long pause = static_cast<long>(txt::val(CAISSE::lit_parametre_local(191)));
  const auto sequence_1 = sequence(CAISSE::lit_parametre_local(192));
  const auto sequence_2 = sequence(CAISSE::lit_parametre_local(193));
  const std::string reglages = txt::trim(CAISSE::lit_parametre_local(194));

  ControleSerie& c = port_tiroir();
  c.set_port_open(false);
  // A blank record keeps the port's usual settings rather than failing every opening.
  const bool ok = sequence_1 && sequence_2 && c.set_comm_port(port) &&
                  c.set_settings(reglages.empty() ? "9600,n,8,1" : reglages) && c.set_port_open(true) &&
                  (sequence_1->empty() || c.output(*sequence_1));
  if (ok) {
    sys::tight_wait_ms(pause);
    if (sequence_2->empty() || c.output(*sequence_2)) {
      c.set_port_open(false);
      return true;
    }
  }
  c.set_port_open(false);
  return false;
}

void ouvre_tiroir_serie() {
  if (!actionne_tiroir_serie()) {
    boite_message::message(message_echec);
    return;
  }
  if (g.durees_attente[3] != 0) {
    g.popup_duree = g.durees_attente[3];
    g.popup_texte = "Tiroir";
    ui::the<temposer>().show_modal();
  }
}

}  // namespace TIROIR
