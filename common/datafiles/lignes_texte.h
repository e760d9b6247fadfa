// The lines of a small text file written by this system or another program (label formats,
// selections, transfer files): CR LF or LF ends, Windows-1252 or UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lignes_texte {

// The lines as UTF-8, without their ends; nothing when the file cannot be read (absent included).
// For a file of the data or program folder (a list or a format the program keeps): the reading is
// noted in the openers' journal, so that the file is checked against the shop's table of files.
std::optional<std::vector<std::string>> lit(const std::string& chemin);

// The same, for a file exchanged with the user or another program (a file the user named to
// import or export, a transfer file a setting names): not a file of the shop, nothing is noted.
std::optional<std::vector<std::string>> lit_echange(const std::string& chemin);

}  // namespace lignes_texte
