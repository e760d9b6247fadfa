/*
 * Shows a small black banner with g.popup_texte and unloads it after g.popup_duree.
 */
#include "common/framework/temposer.h"

#include <array>

#include "common/base/globals.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::Style mot() {
  ui::Style s;
  s.fore = ui::rgb(255, 255, 255);
  s.back = ui::rgb(0, 0, 0);
  s.alignment = ui::vbCenter;
  return s;
}

constexpr std::array<ControlDef, 2> table_temposer = {{
    {"Label1", 0, Kind::label, 0, 0, 1440, 315, {}, {"Arial", 8.25}, {}, mot()},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
}};

}  // namespace

temposer::temposer() : ui::Form("temposer") {}

void temposer::load() {
  set_border_style(0);
  set_back_colour(ui::rgb(0, 0, 0));
  apply(table_temposer);
  int canevas = g.mode_ecran_large == 1 ? 20150 : 15360;
  // Places the banner from the left edge of a centred canvas: with screen and canvas both 15360
  // wide, 7680 - 7680 + 195 = 195.
  move(ui::host().screen_width() / 2 - canevas / 2 + 195, 600, 1440, 330);
  Label1.set_caption(g.popup_texte);
  Timer1.on_timer = [this] {
    // Stopped first, so that no second tick reaches a form being unloaded.
    Timer1.set_interval(0);
    unload();
  };
  Timer1.set_interval(g.popup_duree);
  ui::do_events();
}
