#include "till/restaurant/plan_mod.h"

#include <cstdio>

#include "common/base/text.h"

namespace plan_mod {

std::vector<std::string> tables_plan_salle() { return {}; }

}  // namespace plan_mod

namespace restomod {

std::string formate_table(const std::string& table) {
  char n[16];
  std::snprintf(n, sizeof n, "%03ld", static_cast<long>(txt::val(table)));
  return n;
}

}  // namespace restomod
