/*
 * Frames a dialog with eight image pieces: one function declares their places, the other lays them
 * out.
 */
#include "common/framework/X_CAIS_22.h"

#include "common/framework/gesecra.h"

namespace X_CAIS_22 {

void place_cadre_habillage(ui::Form& f) { gesecra::place_cadre(f, 480, false); }

void ajoute_places_cadre(std::vector<ui::ControlDef>& table) {
  for (int i = 0; i < 8; ++i) table.push_back({"ccb", i, ui::Kind::image, 0, 0, 480, 480});
}

}  // namespace X_CAIS_22
