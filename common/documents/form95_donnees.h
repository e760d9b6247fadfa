// What the letterhead editor form95 reads and saves: the eight header lines (records 2 to 9 of
// the document header store), the four end lines (records 10 to 13, tagged "#FINL#"), and the
// document logo: its picture "flogo." + extension in the data folder and parameters 2630
// (print flag), 2631 (file name) and 2632 (X, Y, width, height in twips, five digits each).
#pragma once

#include <array>
#include <optional>
#include <string>

namespace form95_donnees {

inline constexpr int kTwipsParMm = 57;  // the screen's whole-number conversion
inline constexpr double kMmMax = 210;

struct LigneEntete {
  std::string texte;
  int x = 0, y = 0;
  bool gras = false, italique = false, souligne = false;
  double taille = 8;
  std::string police;
};

// Opens the store (created with its default lines when new). False when it cannot be opened.
bool ouvre();
// Lines 1 to 8, texts and font names right-trimmed.
std::array<LigneEntete, 8> lit_lignes();
// Writes lines 1 to 8 (texts cut to 200 characters, styles -1 or 0). False when a write failed.
bool enregistre_lignes(const std::array<LigneEntete, 8>& lignes);
// The texts of end lines 1 to 4, trimmed; a record without its tag is rewritten as a blank end
// line first and read as a single space.
std::array<std::string, 4> lit_lignes_fin();
// Replaces the texts of end lines 1 to 4 (cut to 200 characters), every other field kept.
bool enregistre_lignes_fin(const std::array<std::string, 4>& textes);

// A logo box's millimetres: the leading decimal number of the text (period as separator, 0 when
// none); outside 0 to 210 the box's default, 10 for a place and 40 for a size.
double mm_controle(const std::string& texte, double defaut);
// Millimetres as a box shows them: two decimals.
std::string texte_mm(double mm);

struct Logo {
  bool imprime = false;
  std::string fichier;  // "flogo." + extension
  double x = 0, y = 0, largeur = 0, hauteur = 0;  // millimetres, 0 to 210
};
// Writes parameters 2630, 2631 and 2632. False when one could not be written.
bool enregistre_logo(const Logo& logo);
// Copies the picture to the data folder as "flogo." + its extension (the text after its last
// point, the whole name when it has none), replacing an earlier copy; the new name, or nothing
// when the copy failed.
std::optional<std::string> copie_logo(const std::string& chemin);

}  // namespace form95_donnees
