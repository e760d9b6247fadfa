/*
 * Applies a column list to a grid, then sizes the column `reste` from the widths just added up.
 */
#include "common/customers/colonnes_grille.h"

#include <algorithm>

namespace colonnes_grille {

void pose(ui::Grid& grille, std::span<const Colonne> colonnes, int reste) {
  int autres = 0;
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
    grille.set_text_matrix(0, c, colonnes[c].titre);
    grille.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    grille.set_col_alignment(c, colonnes[c].alignement);
    if (c != reste) {
      grille.set_col_width(c, colonnes[c].largeur);
      autres += colonnes[c].largeur;
    }
  }
  // On a grid 9000 wide whose other columns take 6000, this column gets 2720; a grid too narrow
  // gives 0, not a negative width.
  grille.set_col_width(reste, std::max(0, grille.width() - 280 - autres));
}

}  // namespace colonnes_grille
