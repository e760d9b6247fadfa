/*
 * Supplies a single function with an empty body and no state.
 */
#include "printer_setup/qzi_serie_mod_fantome.h"

namespace printer_setup::qzi_serie_mod_fantome {

void ignore_progression() {}

}  // namespace printer_setup::qzi_serie_mod_fantome
