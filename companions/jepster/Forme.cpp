/*
 * Runs one conversion from a window that closes itself. `load` arms a timer, and both the timer
 * and the first button go through `Command1_Click`, which calls `convertit_demande`, keeps the
 * outcome in the members and unloads, even on failure. The second button unloads without
 * converting, so `essaye_` stays false.
 */
#include "companions/jepster/Forme.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/framework/FORM31.h"
#include "companions/jepster/Jepster.h"

namespace Jepster {

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int kDepartForme = 50;

constexpr std::array<ControlDef, 3> kControlsForme = {{
    {"Command1", 0, Kind::button, 360, 360, 3735, 375, "Transformer BMP"},
    {"Command2", 0, Kind::button, 360, 840, 3735, 405, "Cliquer pour sortir"},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
}};

}  // namespace

Forme::Forme() : ui::Form("Forme") {}

void Forme::load() {
  set_caption("Transfret BMP vers JPG");
  set_border_style(3);
  move(left(), top(), 4440, 1605);
  apply(kControlsForme);
  etapes::etape([&] { FORM31::centre_fenetre(*this); });
  essaye_ = converti_ = false;
  erreur_.clear();
  Command1.on_click = [this] { Command1_Click(); };
  Command2.on_click = [this] { Command2_Click(); };
  Timer1.on_timer = [this] {
    // Stopped before the work, so that the timer fires once only.
    Timer1.set_interval(0);
    Command1_Click();
  };
  ui::do_events();
  Timer1.set_interval(kDepartForme);
}

void Forme::Command1_Click() {
  // A click may come before the 50 ms are over; without this the timer could ask for a second
  // conversion.
  Timer1.set_interval(0);
  essaye_ = true;
  converti_ = convertit_demande(g.chemin_programme, erreur_);
  unload();
}

void Forme::Command2_Click() {
  Timer1.set_interval(0);
  unload();
}

}  // namespace Jepster
