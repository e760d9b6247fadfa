#include "till/held_tickets/coupure.h"

namespace coupure {

void verifie_si_coupure() {}

}  // namespace coupure
