// The customer history's link to the special zones of a sold line: the reference of a history
// row (kept in its hidden column 11) and the double click that opens `deta_zones` on it. The
// history screen itself comes with its own step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace histocli {

// Customer "000000" + ":" + journal line "00000000" + ":" + line-annex entry "000000" + ":" +
// the article reference on 15 characters.
std::string reference_ligne(int32_t client, long ligne, long annexe, std::string_view article);
// A double click on a row: a row with a reference opens `deta_zones` on it; nothing comes back.
void g1_DblClick(const std::string& colonne_11);

}  // namespace histocli
