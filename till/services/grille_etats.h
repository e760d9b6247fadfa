// The grid of the attendance and subscription reports: 51 rows (a header row and 50 data rows,
// more when more are listed), 13 columns, the header texts centred, the first column taking the
// room left by the others, and each data row striped with the shared bar pictures.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace grille_etats {

inline constexpr int lignes_depart = 51;
inline constexpr int colonnes = 13;

struct Colonne {
  const char* titre;
  int largeur;      // twips; the first column's is computed
  int alignement;   // cell alignment of the data rows
};

// Empties the grid and lays out its header row for these columns (at most 13).
void prepare(ui::Grid& g1, const std::vector<Colonne>& entetes);
// Makes room for data row `ligne` (the grid grows past its 50 data rows).
void assure_ligne(ui::Grid& g1, int ligne);
// Writes the texts of data row `ligne` (row 1 is the first) into its first columns, each with the
// bar picture of its stripe at the bottom left and the column's alignment.
void ecrit_ligne(ui::Grid& g1, const std::vector<Colonne>& entetes, int ligne, const std::vector<std::string>& textes);
// Puts an icon centred in a cell.
void place_icone(ui::Grid& g1, int ligne, int colonne, const pic::Picture& icone);

}  // namespace grille_etats
