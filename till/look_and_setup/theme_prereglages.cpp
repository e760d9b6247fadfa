/*
 * Holds four preset colour sets and turns colours into the parameter records that store the screen
 * theme. ecrit_prereglage fetches a set through paires and sends its eighteen values one by one
 * through ecrit_couleur, which picks the record and formats the text.
 */
#include "till/look_and_setup/theme_prereglages.h"

#include "common/base/text.h"
#include "common/stores/CAISSE.h"

namespace theme_prereglages {

namespace {

// Windows system colours: the high bit marks an index instead of an RGB value. As int32_t they are
// negative, here -2147483630.
constexpr int32_t texte_bouton = static_cast<int32_t>(0x80000012u);
constexpr int32_t face_bouton = static_cast<int32_t>(0x8000000Fu);

// Rows follow the numeric values of Prereglage, since paires uses the value as index. Each pair is
// text, then background.
constexpr std::array<std::array<Paire, 9>, 4> table_prereglages = {{
    {{{65020, 26367}, {16448250, 6697881}, {6697881, 52377}, {16711938, 26367}, {16448250, 32896},
      {16711938, 16448250}, {16777215, 128}, {16711938, 13421619}, {texte_bouton, face_bouton}}},
    {{{32768, 12386115}, {128, 16760063}, {32768, 9437040}, {0, 16777164}, {13209, 58367}, {16737843, 16448250},
      {16711680, 12386115}, {0, 3801030}, {13209, 16767487}}},
    {{{16777215, 26367}, {7679, 262140}, {0, 65331}, {16723712, 65535}, {16448250, 16711680}, {8447, 16448250},
      {16777215, 16711935}, {16777215, 16711770}, {texte_bouton, face_bouton}}},
    {{{16777215, 0}, {0, 16777215}, {0, 14606046}, {8421504, 16777215}, {12632256, 0}, {0, 16777215},
      {16777215, 8421504}, {0, 12632256}, {3355443, 12632256}}},
}};

}  // namespace

const std::array<Paire, 9>& paires(Prereglage p) { return table_prereglages[static_cast<size_t>(p)]; }

std::string texte_couleur(int32_t c) {
  std::string t = "#I#" + std::to_string(c);
  if (t.size() < 20) t.append(20 - t.size(), ' ');
  return t;
}

// Entry 3 goes to record 173 for text and 183 for background.
bool ecrit_couleur(int entree, bool fond, int32_t c) {
  return CAISSE::ecrit_parametre_local((fond ? 180 : 170) + entree, texte_couleur(c));
}

bool ecrit_prereglage(Prereglage p) {
  bool ok = true;
  const auto& t = paires(p);
  for (int i = 1; i <= 9; ++i) {
    // The write stands before "&& ok", so an earlier failure does not stop the remaining entries
    // from being written.
    ok = ecrit_couleur(i, false, t[static_cast<size_t>(i - 1)].texte) && ok;
    ok = ecrit_couleur(i, true, t[static_cast<size_t>(i - 1)].fond) && ok;
  }
  return ok;
}

}  // namespace theme_prereglages
