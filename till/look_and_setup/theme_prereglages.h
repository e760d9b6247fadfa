// The preset colour sets of the screen colour theme and the theme writing rule: a colour of
// entry i (1 to 9) goes at once into record 170 + i (text) or 180 + i (background) of the post's
// parameter file as "#I#" + the signed decimal value, padded to 20 characters. Used by the
// first-run colour choice and the colour screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace theme_prereglages {

enum class Prereglage { contraste = 0, pastel = 1, fluo = 2, noir_blanc = 3 };

struct Paire {
  int32_t texte, fond;
};

// The nine pairs (entries 1 to 9) of a preset.
const std::array<Paire, 9>& paires(Prereglage p);

// The record text of colour c: "#I#16448250" padded with blanks to 20 characters.
std::string texte_couleur(int32_t c);

// Writes the text colour (fond false) or background colour of entry i into the post's file.
bool ecrit_couleur(int entree, bool fond, int32_t c);

// Writes the nine pairs of the preset, entry by entry (text, then background); true when all went.
bool ecrit_prereglage(Prereglage p);

}  // namespace theme_prereglages
