// The coloured key pictures of the till look screen: one motif (a filled band, nested frames or
// a disc) painted in ten colours over a key format of 109 x 63 pixels. They are kept in the
// program folder as "ww_bt_000_" + group + colour on two digits + ".jpg" (group 0 the quick keys,
// 10 the family keys, 20 the quick-key selection keys), each group flagged in parameter 8.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture/picture.h"

namespace touches_colorees {

inline constexpr int largeur = 109, hauteur = 63;

// The ten colours, swatch 0 to 9.
inline constexpr std::array<int32_t, 10> couleurs = {12648384, 16777152, 16744703, 33023, 49152,
                                                     12648447, 16777215, 16761087, 12632256, 255};

// 0 a filled band, 1 nested frames, 2 a disc; the five fields as the screen shows them (X and Y
// count from 1, L the length, H the height, T the thickness or radius).
struct Motif {
  int mode = 0;
  double x = 0, y = 0, l = 0, h = 0, t = 0;
};

// The modes' names, in the mode list's order.
inline constexpr std::array<const char*, 3> modes = {"Carré coloré", "Entourage coloré", "Cercle coloré"};

// The eleven preset rows: the name left-justified in 60 characters, then the data string.
const std::vector<std::string>& prereglages();
// A preset row read at its fixed columns (61 the mode; 63, 68, 73, 78 and 83 the fields).
Motif lit_prereglage(const std::string& ligne);
// The motif of the five typed fields and the chosen mode: a text that holds no number reads 0,
// every value is taken within -1000 to 1000 so that a drawing stays short.
Motif lit_champs(int mode, const std::array<std::string, 5>& champs);
// A field's text as the screen writes it back: a number not negative gets one leading blank.
std::string texte_champ(double v);
// The five fields of a motif, in the screen's order.
std::array<double, 5> champs(const Motif& m);

// The base picture brought to the key's size (an empty one gives a white key).
pic::Picture fond(const pic::Picture& base);
// Paints the motif in `couleur` over `p` (pixels, clipped to the picture).
void peint(pic::Picture& p, const Motif& m, int32_t couleur);

// Parameter 8 with the flag of `groupe` (0, 10 or 20) set, its other characters kept.
std::string marque_groupe(std::string parametre8, int groupe);
// "ww_bt_000_" + n on two digits, without its ".jpg": the converter's target.
std::string nom_image(int n);

}  // namespace touches_colorees
