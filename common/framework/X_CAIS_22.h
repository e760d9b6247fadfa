// Unit X_CAIS_22: the normal skin frame of borderless dialogs.
#pragma once

#include "platform/ui/form.h"

namespace X_CAIS_22 {

// The eight `ccb` pieces with corners of 480 twips, behind the other controls.
void place_cadre_habillage(ui::Form& f);

}  // namespace X_CAIS_22
