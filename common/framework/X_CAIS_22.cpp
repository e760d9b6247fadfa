#include "common/framework/X_CAIS_22.h"

#include "common/framework/gesecra.h"

namespace X_CAIS_22 {

void place_cadre_habillage(ui::Form& f) { gesecra::place_cadre(f, 480, false); }

}  // namespace X_CAIS_22
