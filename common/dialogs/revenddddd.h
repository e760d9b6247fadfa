// Unit revenddddd: the user's special folders that exports and picture loading propose.
#pragma once

#include <string>

namespace revenddddd {

inline constexpr int dossier_bureau = 0;
inline constexpr int dossier_documents = 5;
inline constexpr int dossier_images = 39;
inline constexpr int dossier_profil = 40;

// The path of special folder `numero` in the shell's numbering (0 the desktop, 5 the documents
// folder, 39 the pictures folder, 40 the user's profile), without a final separator; "" for a
// folder this post does not know. A folder the user's XDG settings lack gives the home folder.
std::string dossier_special(int numero);
// The desktop for an export; the home folder when there is none, else the program folder, never
// the file-system root.
std::string dossier_export();
// The profile's downloads folder; "" when the profile has none.
std::string dossier_telechargements();

}  // namespace revenddddd
