// The completeness of the rights table: the names a program registers (or opens) that have no
// line saying what their door asks.
#pragma once

#include <string>
#include <vector>

#include "common/users/droits_ecrans.h"

namespace testsupport {

inline std::vector<std::string> ecrans_sans_ligne(const std::vector<std::string>& noms,
                                                  droits_ecrans::Programme p = droits_ecrans::programme_courant()) {
  std::vector<std::string> r;
  for (const std::string& n : noms)
    if (!droits_ecrans::ligne(n, p)) r.push_back(n);
  return r;
}

}  // namespace testsupport
