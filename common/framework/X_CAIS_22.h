// Unit X_CAIS_22: the normal skin frame of borderless dialogs.
#pragma once

#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace X_CAIS_22 {

// The eight `ccb` pieces with corners of 480 twips, behind the other controls.
void place_cadre_habillage(ui::Form& f);
// The eight `ccb` places of that frame for a screen's table (placed when the window is laid).
void ajoute_places_cadre(std::vector<ui::ControlDef>& table);

}  // namespace X_CAIS_22
