// Files and folders the suite creates belong to their owner and to the group the posts share,
// never to the other users of the machine: the data folder holds the users' codes and badges,
// the folder's secret and the sales. Each program sets this first thing in main().
#pragma once

#include <sys/stat.h>

namespace sys {

inline constexpr mode_t masque_creation = 007;

inline void modes_prives() { ::umask(masque_creation); }

}  // namespace sys
