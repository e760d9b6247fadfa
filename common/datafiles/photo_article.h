// An article's photo as its card and its rental card show it: the picture named by the
// reference in the data folder (".gif", then ".jpg" over it), placed in a box of at most
// 6415 x 5700 twips centred on a point of its frame, stretched when larger.
#pragma once

#include <string_view>

#include "platform/picture/picture.h"

namespace photo_article {

inline constexpr int largeur_max = 6415;
inline constexpr int hauteur_max = 5700;
inline constexpr int centre_x = 3450;
inline constexpr int centre_y = 3300;
inline constexpr int twips_pixel = 15;

// The photo of the article of that reference: reference + ".gif", then reference + ".jpg",
// which wins when both load. Empty when neither loads or the reference cannot name a file of
// the data folder.
pic::Picture charge(std::string_view reference);

// Where the photo box stands in its frame for a picture of that size (twips): its own size
// centred on (centre_x, centre_y), or the largest box, stretched, for a larger picture.
struct Place {
  int largeur = 0, hauteur = 0;
  bool etiree = false;
  int gauche = 0, haut = 0;
};
Place place(int largeur, int hauteur);

}  // namespace photo_article
