/*
 * Draws the companion forms' small pictures in code, so they need no image file. Each function
 * that returns a picture makes one of fixed size, paints it from back to front (background,
 * border, then sign or text) and hands it over by value; nothing is kept between calls.
 */
#include "companions/formulaires/images_companions.h"

#include <algorithm>

namespace images_companions {

namespace {

using pic::rgb;

// In pixels; at 15 twips a pixel this is the 1095 twips of the image controls that receive the
// faces.
constexpr int kCoteBouton = 73;

// The coordinates are fixed for a 73-pixel face and stay above y = 52, where `bouton` writes the
// word: the stop disc, the lowest sign, ends at 26 + 21 = 47.
void dessine_signe(pic::Picture& p, Signe signe) {
  const pic::Colour vert = rgb(0, 150, 0), rouge = rgb(200, 0, 0), blanc = rgb(255, 255, 255);
  switch (signe) {
    case Signe::coche:
      p.line(18, 28, 32, 44, vert, 6);
      p.line(32, 44, 56, 12, vert, 6);
      break;
    case Signe::croix:
      p.line(20, 8, 52, 44, rouge, 6);
      p.line(52, 8, 20, 44, rouge, 6);
      break;
    case Signe::arret:
      p.circle(36, 26, 21, rouge, true);
      p.rectangle(22, 23, 29, 7, blanc, true);
      break;
    case Signe::oeil:
      p.circle(36, 26, 20, rgb(0, 90, 170), false, 3);
      p.circle(36, 26, 8, rgb(0, 90, 170), true);
      break;
  }
}

}  // namespace

pic::Picture bouton(Signe signe, const std::string& mot) {
  pic::Picture p(kCoteBouton, kCoteBouton, rgb(255, 255, 255));
  p.rectangle(0, 0, kCoteBouton, kCoteBouton, rgb(160, 160, 160));
  dessine_signe(p, signe);
  // The word centred under the sign (about 6 pixels a letter at 9 points).
  const int x = std::max(2, (kCoteBouton - 6 * static_cast<int>(mot.size())) / 2);
  // "Valider" has seven letters, so x = (73 - 42) / 2 = 15; from twelve letters on the floor of 2
  // applies.
  p.text(x, 52, mot, rgb(0, 0, 0), "Arial", 9, true);
  return p;
}

pic::Picture bascule(bool active) {
  pic::Picture p(75, 20, active ? rgb(40, 170, 40) : rgb(190, 190, 190));
  p.rectangle(0, 0, 75, 20, rgb(90, 90, 90));
  // The knob is 23 wide, so at 50 it ends at 73 and leaves on the right the 2-pixel margin it has
  // on the left when off.
  p.rectangle(active ? 50 : 2, 2, 23, 16, rgb(255, 255, 255), true);
  p.text(active ? 12 : 36, 3, active ? "OUI" : "NON", rgb(0, 0, 0), "Arial", 8, true);
  return p;
}

pic::Picture cadre_afficheur() {
  pic::Picture p(573, 181, rgb(60, 60, 70));
  p.rectangle(0, 0, 573, 181, rgb(20, 20, 20), false, 4);
  p.rectangle(30, 16, 501, 85, rgb(0, 0, 0), true);
  return p;
}

pic::Picture fermeture() {
  pic::Picture p(25, 25, rgb(255, 255, 255));
  p.rectangle(0, 0, 25, 25, rgb(160, 160, 160));
  p.line(6, 6, 18, 18, rgb(200, 0, 0), 3);
  p.line(18, 6, 6, 18, rgb(200, 0, 0), 3);
  return p;
}

// A corner sets two of the four flags and an edge one: k = 0 draws left and top, k = 5 the top
// alone. Any other k gives a plain white square.
pic::Picture piece_bandeau(int k) {
  constexpr int c = 32, trait = 2;
  const pic::Colour vert = rgb(0, 128, 0);
  pic::Picture p(c, c, rgb(255, 255, 255));
  // Corners 0 to 3 clockwise from the top left; edges 4 left, 5 top, 6 right, 7 bottom.
  const bool gauche = k == 0 || k == 3 || k == 4, droite = k == 1 || k == 2 || k == 6;
  const bool haut = k == 0 || k == 1 || k == 5, bas = k == 2 || k == 3 || k == 7;
  if (gauche) p.rectangle(0, 0, trait, c, vert, true);
  if (droite) p.rectangle(c - trait, 0, trait, c, vert, true);
  if (haut) p.rectangle(0, 0, c, trait, vert, true);
  if (bas) p.rectangle(0, c - trait, c, trait, vert, true);
  return p;
}

}  // namespace images_companions
