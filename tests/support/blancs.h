// Runs of blanks, as the fixed-width fields of the stored records pad their texts.
#pragma once

#include <cstddef>
#include <string>

namespace testsupport {

inline std::string blancs(int n) { return std::string(static_cast<size_t>(n), ' '); }

}  // namespace testsupport
