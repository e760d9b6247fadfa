/*
 * Fills a report grid: prepare clears and heads it, ecrit_ligne then writes striped data rows, and
 * place_icone replaces a cell's stripe with an icon, so it must follow ecrit_ligne for that cell.
 */
#include "till/services/grille_etats.h"

#include <algorithm>

#include "common/peripherals/icc.h"

namespace grille_etats {

void prepare(ui::Grid& g1, const std::vector<Colonne>& entetes) {
  g1.clear();
  g1.set_rows(lignes_depart);
  g1.set_cols(colonnes);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  int autres = 0;
  for (size_t c = 0; c < entetes.size(); ++c) {
    g1.set_text_matrix(0, static_cast<int>(c), entetes[c].titre);
    g1.set_cell_alignment(0, static_cast<int>(c), ui::flexAlignCenterCenter);
    g1.set_col_alignment(static_cast<int>(c), entetes[c].alignement);
    if (c != 0) {
      g1.set_col_width(static_cast<int>(c), entetes[c].largeur);
      autres += entetes[c].largeur;
    }
  }
  for (int c = static_cast<int>(entetes.size()); c < colonnes; ++c) g1.set_col_width(c, 0);
  // Column 0 takes what the other widths leave after a margin of 280: in a grid 10000 wide whose
  // other columns total 7000 it gets 2720, and it never goes below 0.
  g1.set_col_width(0, std::max(0, g1.width() - 280 - autres));
}

void assure_ligne(ui::Grid& g1, int ligne) {
  if (ligne >= g1.rows()) g1.set_rows(ligne + 1);
}

void ecrit_ligne(ui::Grid& g1, const std::vector<Colonne>& entetes, int ligne, const std::vector<std::string>& textes) {
  assure_ligne(g1, ligne);
  // Row 1 takes bar 0, row 2 bar 1, row 3 bar 0 again. ligne must be at least 1: the header row 0
  // would give index -1.
  const pic::Picture& bande = ressources().lisbar[(ligne - 1) % 2].picture();
  for (size_t c = 0; c < textes.size() && c < entetes.size(); ++c) {
    const int col = static_cast<int>(c);
    g1.set_text_matrix(ligne, col, textes[c]);
    g1.set_cell_alignment(ligne, col, entetes[c].alignement);
    g1.set_cell_picture(ligne, col, bande);
    g1.set_cell_picture_alignment(ligne, col, ui::flexAlignLeftBottom);
  }
}

void place_icone(ui::Grid& g1, int ligne, int colonne, const pic::Picture& icone) {
  g1.set_cell_picture(ligne, colonne, icone);
  g1.set_cell_picture_alignment(ligne, colonne, ui::flexAlignCenterCenter);
}

}  // namespace grille_etats
