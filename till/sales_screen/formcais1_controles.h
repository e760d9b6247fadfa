// The sales screen's control table, kept apart from its handlers.
#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace formcais1_controles {

// The function menu `menu_fonction` stands at left 10110; its second page `etadd1` 120 inside
// it, its first page `etadd2` 10000 inside it, out of view until slid in.
inline constexpr int kMenuLeft = 10110;
inline constexpr int kEtadd1Left = kMenuLeft + 120;
inline constexpr int kEtadd2Left = kMenuLeft + 10000;
// The paper image `ticket2` of a new ticket: its top and height.
inline constexpr int kHautPapier = 5640;
inline constexpr int kHauteurPapier = 500;

const std::vector<ui::ControlDef>& table();

}  // namespace formcais1_controles
