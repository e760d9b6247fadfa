/*
 * Appends the face, icon and two labels of one slot to a control table, each placed by a fixed
 * offset from the face's corner.
 */
#include "settings/touches_fonction/place_touche.h"

#include "platform/ui/keys.h"

namespace touches_fonction {

void ajoute_place_touche(std::vector<ui::ControlDef>& t, int i, int gauche, int haut) {
  using ui::Kind;
  t.push_back({"bt_prog2", i, Kind::image, gauche, haut, 1635, 945, "", {}, "", {.stretch = true}});
  t.push_back({"ic_prog2", i, Kind::image, gauche + 225, haut + 105, 480, 480, "", {}, "", {.visible = false}});
  // The caption starts at 615, just under the icon's foot at 585, and ends at 870, inside the
  // face.
  t.push_back({"li_prog2", i, Kind::label, gauche + 60, haut + 615, 1515, 255, "", {"Arial", 10, true}, "",
               {.visible = false, .alignment = ui::vbCenter, .transparent = true}});
  t.push_back({"lj_prog2", i, Kind::label, gauche + 720, haut + 105, 855, 495, "", {"Arial", 10}, "",
               {.visible = false, .transparent = true}});
}

}  // namespace touches_fonction
