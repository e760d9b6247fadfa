// Helpers shared by the files of the sale entry.
#pragma once

#include <functional>
#include <string>

namespace vente::interne {

// Runs one step; a failure shows "Problème (mod" + operation + ") : " ... in the system's plain
// message box and the caller goes on. False when the step failed.
bool pas(const char* operation, const std::function<void()>& etape);

}  // namespace vente::interne
