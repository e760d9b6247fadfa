// Unit CAISSE, the least the users' screens need of the pictures and colours of the till: the
// fixed palette of families and users and the access-refused sign. To move to their owner's
// folder once the pictures step lands.
#pragma once

#include <cstdint>

#include "platform/ui/form.h"

namespace CAISSE {

// Palette entry 0 to 9 (light green, light cyan, magenta, orange, green, yellow, light yellow,
// red, grey, white); white for an entry outside 0 to 9.
int32_t couleur_palette(int entree);

// Shows the access-refused sign (picture "kq_img_040.gif") in the screen's `siginter` control,
// centred on the screen, in front. A screen without the control is passed over; the caller
// hides the sign again.
void affiche_signe_interdit(ui::Form& ecran);

}  // namespace CAISSE
