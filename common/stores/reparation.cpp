#include "common/stores/reparation.h"

#include <iostream>

namespace {
std::function<void(const std::string&)>& destination() {
  static std::function<void(const std::string&)> d;
  return d;
}
}  // namespace

void signale_reparation(const std::string& texte) {
  if (destination()) destination()(texte);
  else std::cerr << texte << std::endl;
}

void regle_signale_reparation(std::function<void(const std::string&)> d) { destination() = std::move(d); }
