// Files and folders the suite creates belong to their owner and to the group the posts share,
// never to the other users of the machine: the data folder holds the users' codes and badges,
// the folder's secret and the sales. Each program sets this first thing in main().
#pragma once

#include <sys/stat.h>

namespace sys {

inline constexpr mode_t masque_creation = 007;
// The one rule for what the programs create, secrets included: a file is asked rw for everyone
// and a folder rwx (the mask leaves 0660 and 0770), so that every post, run by any user of the
// group, reads and writes every file of the shop. A mode set after the fact (chmod) is `mode_fichier_cree`.
inline constexpr mode_t mode_fichier = 0666;
inline constexpr mode_t mode_dossier = 0777;
inline constexpr mode_t mode_fichier_cree = mode_fichier & ~masque_creation;
inline constexpr mode_t mode_dossier_cree = mode_dossier & ~masque_creation;

inline void modes_prives() { ::umask(masque_creation); }

}  // namespace sys
