// Control-table rows of one programmable button place: face, icon and caption, hidden until
// bouton_prog shows them.
#pragma once

#include <array>

#include "platform/ui/control.h"

namespace places_boutons {

constexpr std::array<ui::ControlDef, 3> place(int index, int left, int top) {
  ui::Style face{.visible = false, .stretch = true};
  ui::Style legende{.visible = false, .alignment = ui::vbCenter, .transparent = true};
  return {{
      {"bt_prog", index, ui::Kind::image, left, top, 1095, 1095, "", {}, "", face},
      {"im_prog", index, ui::Kind::image, left + 300, top + 90, 495, 495, "", {}, "", face},
      {"li_prog", index, ui::Kind::label, left + 30, top + 690, 1035, 255, "", {"Arial", 9.75, true}, "", legende},
  }};
}

}  // namespace places_boutons
