// The lines of a small text file written by this system or another program (label formats,
// selections, transfer files): CR LF or LF ends, Windows-1252 or UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lignes_texte {

// The lines as UTF-8, without their ends; nothing when the file cannot be read (absent included).
std::optional<std::vector<std::string>> lit(const std::string& chemin);

}  // namespace lignes_texte
