/*
 * Hides the sales screen's user panel when the user count is zero or negative.
 */
#include "till/payment/multiccc.h"

#include "common/base/globals.h"
#include "till/sales_screen/formcais1.h"

namespace multiccc {

void affiche_multiccc(formcais1& f) {
  if (g.nb_multi_utilisateurs <= 0) f.multiccca.set_visible(false);
}

}  // namespace multiccc
