// The user's pictures, profile and downloads folders, beside the documents and desktop folders of
// sys.h.
#pragma once

#include <string>

namespace sys {

// The folder as XDG names it (XDG_PICTURES_DIR of user-dirs.dirs) when it exists, else the home
// folder, as special_folder does; no trailing "/".
std::string pictures_folder();
// The user's profile folder: the home folder, no trailing "/".
std::string profile_folder();
// The downloads folder: XDG_DOWNLOAD_DIR when it exists, else the home folder's "downloads"
// (any case); "" when there is none.
std::string downloads_folder();

}  // namespace sys
