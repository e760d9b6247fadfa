// Folders read from files written on Windows ("wfichdir.wdo", "lis-prog_dos.txt") may use "\"
// or "/": they are turned into native folder prefixes and written back in the form they were
// read.
#pragma once

#include <string>
#include <string_view>

namespace dossiers {

// The folder text, trimmed, with native separators and ending with "/"; "" for an empty text
// (the program folder).
std::string dossier_natif(std::string_view lu);
// True when the text uses "\" as its separator.
bool forme_windows(std::string_view lu);
// A native folder written in the form of `modele`, the text it was read from ("\" separators
// when the model used them); a model without separator gives the native form.
std::string dossier_comme_lu(std::string_view natif, std::string_view modele);

}  // namespace dossiers
