/*
 * Centres a form from its current size, so resize it before the call.
 */
#include "common/framework/FORM31.h"

#include "common/framework/gesecra.h"
#include "platform/ui/host.h"

namespace FORM31 {

void centre_fenetre(ui::Form& f) {
  f.move((ui::host().screen_width() - f.width()) / 2, (gesecra::hauteur_ecran - f.height()) / 2);
}

}  // namespace FORM31
