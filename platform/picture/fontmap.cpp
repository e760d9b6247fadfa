/*
 * Turns a font name into the family to draw with, by an exact match in a fixed table once case and
 * trailing blanks are set aside.
 */
#include "platform/picture/fontmap.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace fontmap {

std::string installed(const std::string& name) {
  static const std::pair<const char*, const char*> kTable[] = {
      {"arial", "Liberation Sans"},
      {"arial black", "Liberation Sans"},
      {"arial narrow", "Liberation Sans Narrow"},
      {"ms sans serif", "Liberation Sans"},
      {"microsoft sans serif", "Liberation Sans"},
      {"tahoma", "DejaVu Sans"},
      {"verdana", "DejaVu Sans"},
      {"helvetica", "Liberation Sans"},
      {"times new roman", "Liberation Serif"},
      {"times", "Liberation Serif"},
      {"courier new", "Liberation Mono"},
      {"courier", "Liberation Mono"},
      {"lucida console", "Liberation Mono"},
      {"fixedsys", "Liberation Mono"},
      {"terminal", "Liberation Mono"},
  };
  // Only this copy is changed: "Arial " is looked up as "arial", while a leading blank is kept and
  // prevents a match.
  std::string key = name;
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  while (!key.empty() && key.back() == ' ') key.pop_back();
  for (const auto& [from, to] : kTable)
    if (key == from) return to;
  // An unknown name goes back exactly as received, so a family outside the table can still be
  // asked for.
  return name.empty() ? "Liberation Sans" : name;
}

}  // namespace fontmap
