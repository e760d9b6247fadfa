// The caption fonts of the quick keys and the family keys: record 8 of the editions memo
// "wdecot61.wdo", "#F#", then at column 40 the quick keys' colour on nine digits, at column 50
// their size ("0000.00"), ":" and font name, and at columns 140 and 150 the same for the
// family keys. Read at start-up and after the fonts panel of the quick-key editor.
#pragma once

#include <cstdint>
#include <string>

namespace polices_touches {

struct Police {
  std::string nom;
  double taille = 0;
  int32_t couleur = 0;
};

// Loads the six fonts globals (g.police_touches ... g.couleur_police_familles) from record 8; a
// record without "#F#" or without a quick-key font name is first written with "0011.00:Arial" at
// columns 50 and 150. Closes the memo file.
bool charge();
// The record's text for the two fonts.
std::string texte(const Police& rapides, const Police& familles);
// Writes record 8 from the two fonts, then loads the six globals from it. False when the memo
// file cannot be opened or written.
bool enregistre(const Police& rapides, const Police& familles);

}  // namespace polices_touches
