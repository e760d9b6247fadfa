// Unit FORM31: centring of dialogs across the screen and in the height of the work area.
#pragma once

#include "platform/ui/form.h"

namespace FORM31 {

// left = (screen width - width) / 2, top = (11070 - height) / 2; the size is kept.
void centre_fenetre(ui::Form& f);

}  // namespace FORM31
