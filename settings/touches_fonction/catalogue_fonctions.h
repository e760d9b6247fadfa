// The functions the keys designer offers: 70 command rows in their order, each followed by "|"
// and the icons it proposes ("Plan de Table" ends in "|162|155|"). A row is placed in the
// command table without that tail (ligne_placee).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace touches_fonction {

// The 70 rows, proposed icons included.
const std::vector<std::string>& catalogue_fonctions();

// The row as the command table stores it: cut before its first "|", then to 101 characters.
std::string ligne_placee(std::string_view ligne);

inline constexpr int longueur_ligne = 101;

}  // namespace touches_fonction
