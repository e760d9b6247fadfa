/*
 * Holds an empty loader: calling it reads and changes nothing.
 */
#include "till/sales_companions/Cb_speciaux.h"

namespace Cb_speciaux {

void charge_codes_speciaux() {}

}  // namespace Cb_speciaux
