// The table plan of the restaurant as the sales screen's loading reads it, and the table number
// format. Stand-in until the restaurant tables' step, which owns the plan file and its layout.
#pragma once

#include <string>
#include <vector>

namespace plan_mod {

inline constexpr const char* nom_plan_salle = "W_Fpla076.WDO";

// The trimmed 40-character table fields of the plan's table records, in order. Stand-in: no
// table yet.
std::vector<std::string> tables_plan_salle();

}  // namespace plan_mod

namespace restomod {

// A table number as text, written "000" from its numeric value.
std::string formate_table(const std::string& table);

}  // namespace restomod
