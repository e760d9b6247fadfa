// The title row and column widths of the customer screens' grids: one column takes what the
// others leave of the grid's width.
#pragma once

#include <span>

#include "platform/ui/grid.h"

namespace colonnes_grille {

struct Colonne {
  const char* titre;
  int largeur;     // twips; not used for the column that takes the rest
  int alignement;  // grid code (ui::flexAlignLeftCenter...)
};

// Row 0 gets the titles, centred; each column its alignment and width; column `reste` the grid's
// width minus 280 (the scroll bar) minus the widths of the others. Columns past the list keep
// their widths.
void pose(ui::Grid& grille, std::span<const Colonne> colonnes, int reste);

}  // namespace colonnes_grille
