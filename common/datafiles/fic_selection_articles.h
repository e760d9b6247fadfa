// The article selection "derselart.txt" of the program folder, left by the article list's
// "Annuler" for the screens that work on a selection of articles: one article number a line, in
// the list's order, decimal without leading zeros, ended by CR LF.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fic_selection_articles {

inline constexpr const char* nom = "derselart.txt";

// The program folder's "derselart.txt".
std::string chemin();

// The article numbers of the file, each line read by its leading number, the lines worth 0
// skipped; none when the file does not exist; nothing when it exists but cannot be read.
std::optional<std::vector<int32_t>> lit(const std::string& chemin);

// Replaces the file whole with one line a number. False, with a French `erreur`, when it cannot
// be written: the file is left as it was.
bool ecrit(const std::string& chemin, const std::vector<int32_t>& numeros, std::string& erreur);

}  // namespace fic_selection_articles
