/*
 * Appends a fixed set of period and option controls to a screen's control table, after the entries
 * already there.
 */
#include "common/customers/periode_comptes.h"

namespace periode_comptes {

void ajoute_controles(std::vector<ui::ControlDef>& table) {
  using ui::Kind;
  constexpr ui::FontDef texte{"Arial", 9.75, true};
  // Label8, transparent and without a caption, spans both date rows so that a click between the
  // boxes can also open the period chooser. The picture and check box indexes must match, since
  // `branche` uses the clicked picture's index to turn the box.
  const std::vector<ui::ControlDef> t = {
      {"Label1", 0, Kind::label, 240, 9300, 1800, 300, " Date de Départ", texte},
      {"Text1", 0, Kind::text_box, 2160, 9240, 1800, 375, "", texte},
      {"Label2", 0, Kind::label, 240, 9840, 1800, 300, " Date de Fin", texte},
      {"Text2", 0, Kind::text_box, 2160, 9780, 1800, 375, "", texte},
      {"Label8", 0, Kind::label, 150, 9210, 3945, 1455, "", {}, "", {.transparent = true}},
      {"oui", 0, Kind::image, 4200, 9300, 300, 300},
      {"Label9", 0, Kind::label, 5760, 9300, 3900, 300, " Affiche les comptes non soldés", texte},
      {"oui", 1, Kind::image, 4200, 9840, 300, 300},
      {"Label10", 0, Kind::label, 5760, 9840, 3900, 300, " Affiche les comptes soldés", texte},
      {"Check1", 0, Kind::check_box, 5760, 10320, 1500, 300, " non soldés", {}, "", {.visible = false}},
      {"Check1", 1, Kind::check_box, 7320, 10320, 1500, 300, " soldés", {}, "", {.visible = false}},
  };
  table.insert(table.end(), t.begin(), t.end());
}

}  // namespace periode_comptes
