// The title row of the card screens' grids: each column's title, width and alignment; the width
// left (the grid's less its scroll bar) goes to the one column laid out at 0.
#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/ui/ui.h"

namespace entetes_grille {

template <std::size_t N>
void pose(ui::Grid& g, const char* const (&titres)[N], const int (&largeurs)[N], const int (&alignements)[N],
          int colonne_reste) {
  int reste = g.width() - 280;
  for (int c = 0; c < static_cast<int>(N); ++c) {
    reste -= largeurs[c];
    g.set_col_width(c, largeurs[c]);
    g.set_col_alignment(c, alignements[c]);
    g.set_text_matrix(0, c, titres[c]);
    g.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  g.set_col_width(colonne_reste, std::max(0, reste));
}

}  // namespace entetes_grille
