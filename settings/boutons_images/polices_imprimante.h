// The font families of the default printer, kept in the resource window's `Listfont`: asked of
// the printer the first time a screen needs them in a run.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace polices_imprimante {

// The families in the printer's order.
std::vector<std::string> liste();
// Where the families come from: the default printer unless a test sets its own.
inline std::function<std::vector<std::string>()> source;

}  // namespace polices_imprimante
