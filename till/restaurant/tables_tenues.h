// The tables taken in the room plan: held on a table or opened on a post. Kept apart from the
// plan's file, which other programs read, because the held tables are the held tickets' business.
#pragma once

#include <string>
#include <vector>

namespace plan_mod {

// The tables whose ticket is held in the data folder ("W_AT_" + nnn + ".xxx"): characters 6 to 8
// of each file name, in file name order.
std::vector<std::string> tables_tenues();

}  // namespace plan_mod
