// The power-cut recovery of the sales screen, as far as its loading calls it now. The
// held-tickets step fills it in.
#pragma once

namespace coupure {

// Looks for a ticket interrupted by a power cut and offers its recovery. Does nothing yet.
void verifie_si_coupure();

}  // namespace coupure
