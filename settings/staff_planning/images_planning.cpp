/*
 * Builds a status tile in memory at each call, 20 pixels a side on white; a number outside 1 to 8
 * gives an empty picture.
 */
#include "settings/staff_planning/images_planning.h"

#include <string>

namespace images_planning {

pic::Picture statut(int s) {
  if (s < 1 || s > 8) return pic::Picture();
  struct Tuile {
    int r, g, b;
    const char* lettre;
  };
  static constexpr Tuile kTuilesPlanning[8] = {
      {30, 110, 220, "C"}, {0, 150, 150, "T"}, {220, 80, 160, "M"}, {210, 30, 30, "+"},
      {240, 140, 0, "R"},  {110, 110, 110, "A"}, {230, 180, 0, ""}, {70, 140, 60, ""},
  };
  constexpr int cote = 20;
  const Tuile& t = kTuilesPlanning[s - 1];
  const pic::Colour couleur = pic::rgb(t.r, t.g, t.b);
  pic::Picture p(cote, cote, pic::rgb(255, 255, 255));
  if (s <= 6) {
    p.rectangle(0, 0, cote, cote, couleur, true);
    p.text(5, 2, t.lettre, pic::rgb(255, 255, 255), "Arial", 9, true);
  } else {
    // Half a tile is 10 pixels wide, starting at 0 for status 7 and at 10 for status 8.
    p.rectangle(s == 7 ? 0 : cote / 2, 0, cote / 2, cote, couleur, true);
  }
  // Drawn last, so the fill does not cover the outline.
  p.rectangle(0, 0, cote, cote, pic::rgb(64, 64, 64), false);
  return p;
}

}  // namespace images_planning
