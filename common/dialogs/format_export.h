// The text layout the export file chooser (`Form7`) hands back in its key's global, and one field
// of a line written in it.
#pragma once

#include <string>

#include "common/base/text.h"

namespace format_export {

// Separator (4th character, a tab when missing), quote (5th, trimmed; "" for none), title line
// ("1" in the 6th).
struct Format {
  std::string separateur = "\t";
  std::string guillemet;
  bool titres = false;
};
inline Format lit(const std::string& options) {
  Format f;
  const std::string s = txt::mid(options, 4, 1);
  if (!s.empty()) f.separateur = s;
  f.guillemet = txt::trim(txt::mid(options, 5, 1));
  f.titres = txt::mid(options, 6, 1) == "1";
  return f;
}

// One field: quote, value, quote, separator. A quote inside a quoted value is doubled; without
// quotes a separator inside the value would split it, so it becomes a blank.
inline std::string champ(const Format& f, std::string valeur) {
  if (f.guillemet.empty()) valeur = txt::replace(valeur, f.separateur, " ");
  else valeur = txt::replace(valeur, f.guillemet, f.guillemet + f.guillemet);
  return f.guillemet + valeur + f.guillemet + f.separateur;
}

}  // namespace format_export
