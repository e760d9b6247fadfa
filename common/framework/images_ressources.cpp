/*
 * Stores pictures in one table keyed by control name and index, and draws a few small pictures in
 * code. Placing a picture stores it before handing it to `destination`, so a lookup made from that
 * hook already finds the new one. The drawing functions never read the table.
 */
#include "common/framework/images_ressources.h"

#include <map>
#include <utility>

namespace images_ressources {

std::function<void(const std::string&, int, const pic::Picture&)> destination;

namespace {

std::map<std::pair<std::string, int>, pic::Picture>& table() {
  static std::map<std::pair<std::string, int>, pic::Picture> t;
  return t;
}

constexpr pic::Colour blanc = pic::rgb(255, 255, 255);

// A filled triangle pointing left or right, drawn line by line.
pic::Picture fleche(bool gauche) {
  pic::Picture p(45, 38, blanc);
  for (int x = 0; x < 24; ++x) {
    // The half-height grows from 0 at the tip to 23 * 15 / 24 = 14 at the base, where the line
    // runs from row 5 to row 33.
    const int demi = x * 15 / 24;
    const int px = gauche ? 10 + x : 34 - x;
    p.line(px, 19 - demi, px, 19 + demi, pic::rgb(40, 40, 40));
  }
  return p;
}

}  // namespace

void place(std::string_view controle, int index, const pic::Picture& image) {
  table()[{std::string(controle), index}] = image;
  if (destination) destination(std::string(controle), index, image);
}

pic::Picture image(std::string_view controle, int index) {
  auto it = table().find({std::string(controle), index});
  return it == table().end() ? pic::Picture() : it->second;
}

// A picture that was placed but is empty counts as none.
bool a_image(std::string_view controle, int index) {
  auto it = table().find({std::string(controle), index});
  return it != table().end() && !it->second.empty();
}

void vide() { table().clear(); }

pic::Picture bt_retour() { return fleche(true); }
pic::Picture bt_suite() { return fleche(false); }

pic::Picture perii(int index) {
  static constexpr pic::Colour couleurs[] = {pic::rgb(40, 120, 200), pic::rgb(230, 120, 30), pic::rgb(60, 150, 60)};
  // Adding 3 keeps the subscript in range for a negative index: -1 gives (-1 + 3) % 3 = 2.
  const pic::Colour c = couleurs[(index % 3 + 3) % 3];
  pic::Picture p(48, 48, blanc);
  p.rectangle(4, 8, 40, 36, c, false, 2);
  p.rectangle(4, 8, 40, 9, c, true);
  const int cases = index == 0 ? 7 : index == 1 ? 1 : 12;
  for (int k = 0; k < cases; ++k) {
    // Twelve cells make three rows of four, 8 pixels apart; seven stand in one row, 4 apart.
    const int colonnes = cases == 12 ? 4 : cases;
    const int l = 32 / colonnes;
    p.rectangle(8 + (k % colonnes) * l, 22 + (k / colonnes) * 6, l - 2, 4, c, true);
  }
  return p;
}

pic::Picture recaco() {
  pic::Picture p(30, 30, blanc);
  p.circle(15, 15, 12, pic::rgb(220, 0, 0), false, 3);
  return p;
}

pic::Picture p14(int index) {
  static constexpr pic::Colour zones[] = {pic::rgb(220, 60, 60), pic::rgb(60, 160, 60), pic::rgb(60, 90, 220)};
  static constexpr int masques[] = {0, 1, 2, 4, 3, 5, 6, 7};  // bit 1 zone A, 2 zone B, 4 zone C
  const int masque = index >= 1 && index <= 7 ? masques[index] : 0;
  int n = 0;
  for (int z = 0; z < 3; ++z) n += (masque >> z) & 1;
  pic::Picture p(30, 30, blanc);
  int x = 0;
  // The marked zones share the width equally: index 4 has mask 3, so A and B get 15 pixels each.
  // An index outside 1 to 7 leaves the square blank.
  for (int z = 0; z < 3 && n > 0; ++z) {
    if (!((masque >> z) & 1)) continue;
    p.rectangle(x, 0, 30 / n, 30, zones[z], true);
    x += 30 / n;
  }
  return p;
}

}  // namespace images_ressources
