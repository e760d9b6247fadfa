// The user's pictures folder, beside the documents and desktop folders of sys.h.
#pragma once

#include <string>

namespace sys {

// The folder as XDG names it (XDG_PICTURES_DIR of user-dirs.dirs) when it exists, else the home
// folder, as special_folder does; no trailing "/".
std::string pictures_folder();

}  // namespace sys
