// The touch list of the pickers (articles, customers): 14 rows, each a picture and a label, 27
// letter keys that write into the filter box, a master list kept in the order of a sorted list
// control, and the lines shown: those holding the typed filter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace liste_tactile {

inline constexpr int lignes_page = 14;
inline constexpr int touches = 27;

// A line and the number it stands for.
struct Ligne {
  std::string texte;
  int32_t numero = 0;
};

// Rows k = 1..14: picture `lisbar`(k) at left 330, top 620 k, 11000 wide, label `zlis`(k) over
// it. Keys j = 1..27 (`touche` faces, `toucc` captions "A".."Z" and "Annuler la dernière
// lettre"), three to a row from left 11800, top 330, each key 1100 to the right and 200 lower
// than its left neighbour, rows 1100 apart.
void ajoute_lignes_touches(std::vector<ui::ControlDef>& table);
// The rows' alternating pictures and the keys' face from the resource window.
void habille(ui::ControlArray<ui::Image>& lisbar, ui::ControlArray<ui::Image>& touche);

// A click on a key's face or caption calls `lettre`(j); a click on a row's picture or label
// `marque`(k), which only makes it the current line (a picker that closed on it would let the
// next click land on the screen underneath); a double-click `rang`(k), which chooses it.
void branche(ui::ControlArray<ui::Image>& touche, ui::ControlArray<ui::Label>& toucc, ui::ControlArray<ui::Image>& lisbar,
             ui::ControlArray<ui::Label>& zlis, const std::function<void(int)>& lettre,
             const std::function<void(int)>& marque, const std::function<void(int)>& rang);
// The index in a shown list of `lignes` lines of row k (1..14) of page `page`, -1 when the row
// holds no line.
int ligne_du_rang(int page, int k, size_t lignes);
// The colour that sets the current line apart from the others, `normale`.
inline constexpr ui::Colour couleur_courante = ui::rgb(0xC0, 0, 0);
void colore_courante(ui::ControlArray<ui::Label>& zlis, int page, int courante, ui::Colour normale);
// The current line after key `code` in the filter box: Down one further unless on the last,
// Up one back unless on the first; no current line stays none.
int deplace_courante(int courante, size_t lignes, int code);

// Alphabetical without regard to case, lines that compare equal in the order they came.
void trie(std::vector<Ligne>& lignes);
// The lines of `maitre` whose upper-cased text holds the upper-cased filter anywhere; all of them
// while the filter has fewer than two characters.
std::vector<Ligne> filtre(const std::vector<Ligne>& maitre, const std::string& saisie);
// The filter after letter key j: 1 to 26 add "A" to "Z", 27 takes the last character off.
std::string apres_touche(const std::string& texte, int j);
// The index in the shown list of row k (1..14) of page `page` (the first page is 0).
size_t indice_rang(int page, int k);

}  // namespace liste_tactile
