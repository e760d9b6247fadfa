// "led1.don", the 5 x 7 dot font of the customer display's preview: one character a line, then a
// separator, then 35 digits ("1" lit), 5 columns of 7 dots from the left, each from the top.
// The file is Windows-1252; at most 100 lines are read.
#pragma once

#include <string>
#include <vector>

namespace police_led {

inline constexpr const char* nom_fichier = "led1.don";

struct Police {
  std::vector<std::string> caracteres;  // one character each, UTF-8
  std::vector<std::string> motifs;      // the 35 digits of the same line
};

// The font of that file; empty when it cannot be read.
Police charge(const std::string& chemin);

// The pattern of `c` (first match), else the blank's, else 35 unlit dots.
std::string motif(const Police& p, const std::string& c);

}  // namespace police_led
