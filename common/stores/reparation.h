// Repairs of damaged store files are reported in one French line: on standard error until the
// program points the report elsewhere (its day log).
#pragma once

#include <functional>
#include <string>

void signale_reparation(const std::string& texte);
// nullptr restores standard error.
void regle_signale_reparation(std::function<void(const std::string&)> destination);
