// The one check for a file name read from a record, a setting or a listing before it is opened
// in a known folder.
#pragma once

#include <string_view>

namespace fichiers {

// True for a bare file name of its folder: not empty, not "." and without a folder separator, a
// drive mark, ".." or a control character. Any other name is refused as it is, never rewritten,
// so that a stored name cannot reach a file outside the folder.
inline bool nom_simple(std::string_view nom) {
  if (nom.empty() || nom == "." || nom.find("..") != std::string_view::npos) return false;
  for (unsigned char c : nom)
    if (c == '/' || c == '\\' || c == ':' || c < 32 || c == 127) return false;
  return true;
}

}  // namespace fichiers
