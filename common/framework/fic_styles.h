// "stylepar.txt", the business styles and school holidays delivered beside the programs:
// Windows-1252 text, lines ended by CR LF. No program writes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fic_styles {

inline constexpr const char* nom_fichier = "stylepar.txt";

// Every line of the file, in UTF-8 without its line end: the program folder's copy, else the
// one delivered in the bin folder. Empty when neither can be read.
std::optional<std::vector<std::string>> lit_lignes();

}  // namespace fic_styles
