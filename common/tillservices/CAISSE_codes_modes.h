// The payment codes of the first twelve payment modes as the statistics read them, built beside
// CAISSE::lit_mode_divers (CAISSE_services.cpp).
#pragma once

#include <string>

namespace CAISSE {

// "xxx" then, for payment-mode records 2 to 13 read through lit_mode_divers (a blank code is
// stored as "DIV"), the 3-character code as stored and "|": mode k (1 to 12) at characters 4k
// to 4k + 2, repeated codes kept. Opens the modes file when it is not open.
std::string codes_douze_modes();

}  // namespace CAISSE
