// The stock screens' grids: emptied and sized, one title row and no fixed column.
#pragma once

#include "platform/ui/grid.h"

namespace grille_stock {

inline void prepare(ui::Grid& g, int colonnes, int rangs) {
  g.set_rows(1);
  g.clear();
  g.set_cols(colonnes);
  g.set_rows(rangs);
  g.set_fixed_rows(1);
  g.set_fixed_cols(0);
}

}  // namespace grille_stock
