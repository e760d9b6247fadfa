// The label formats of the parameter file: three slots of ten records, 1500 + slot to 1509 + slot
// (slot 0: article and barcode labels; slot 10: vouchers, gift and MultiPass cards; slot 30:
// customer address labels), each document keeping its own. Each
// record is "##" + the value, blank-padded to 20; a record without "##" was never validated.
// Every label print reads its format here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace format_etiquettes {

inline constexpr int premier_parametre = 1500;
inline constexpr int slot_articles = 0;
inline constexpr int slot_cartes = 10;
inline constexpr int slot_adresses = 30;
inline constexpr int nb_valeurs = 10;

// Values k: 0 font, 1 size, 2 top, 3 vertical gap, 4 height, 5 horizontal gap, 6 width, 7 left,
// 8 rows, 9 columns.
enum Valeur { police = 0, taille, haut, espacement_vertical, hauteur, espacement_horizontal, largeur, gauche, lignes, colonnes };

// The text of value k as stored after "##" (trailing blanks kept), or nothing when the record
// was never validated.
std::optional<std::string> texte_stocke(int slot, int k);
// The number that begins a stored text: blanks skipped, "." for decimals, 0 when none.
double nombre(const std::string& texte);
// Value k of a slot as a number (0 for a record never validated); the landscape mark of the
// size is not part of it.
double valeur(int slot, int k);
// The landscape mark: characters 10-12 of record 1501 + slot are "|P|" (with or without "##").
bool paysage(int slot);

// Stores the ten texts of the editor, as typed (the font untrimmed, the others trimmed), and the
// landscape mark. False when a record could not be written.
bool ecrit(int slot, const std::array<std::string, nb_valeurs>& textes, bool paysage);

// A sheet in twips: distances of the slot in millimetres × 56.7, rows and columns as whole
// numbers (never below 0).
struct Planche {
  double haut = 0, espacement_vertical = 0, hauteur = 0, espacement_horizontal = 0, largeur = 0, gauche = 0;
  int lignes = 0, colonnes = 0;
  // Top left of the label in row i and column j (from 1).
  double x(int j) const { return gauche + (j - 1) * (largeur + espacement_horizontal); }
  double y(int i) const { return haut + (i - 1) * (hauteur + espacement_vertical); }
  int par_page() const { return lignes * colonnes; }
};
inline constexpr double twips_par_mm = 56.7;
// The sheet of six distances in millimetres and the rows and columns as texts (editor fields or
// stored values).
Planche planche(const std::array<std::string, nb_valeurs>& textes);
Planche planche_slot(int slot);
// The format editor's preset "10 cartes  85 x 54 mm", values in slot order.
inline constexpr std::array<const char*, nb_valeurs> cartes_85_54 = {"Arial", "14", "13", "0", "54",
                                                                     "10",    "85", "14", "5", "2"};
// The sheet the card prints use: the slot's, or the 10-card preset while none of its distances
// and counts was ever validated (a new folder), so that no card is printed 0 x 0.
Planche planche_cartes(int slot);
// How many labels of `taille` mm, `ecart` mm apart, the first `debut` mm from the edge, a page of
// `page` mm holds along one side; at least 1.
int qui_tiennent(double page, double debut, double taille, double ecart);

// Where the labels of a print land: `utilisees` cells of the first sheets are skipped, then the
// labels fill the cells row by row, sheet after sheet. A sheet without cells places nothing
// (empty result): its pages would never end.
struct Place {
  int page = 0, ligne = 0, colonne = 0;
};
struct Disposition {
  std::vector<Place> places;  // one a label of the list, in list order
  int pages = 0;              // pages of the document, empty ones included
};
Disposition dispose(int nb_etiquettes, int utilisees, int lignes, int colonnes);
// What a print says of a format without rows or columns.
inline constexpr const char* message_sans_cellules =
    "Le format d'étiquettes n'a pas de lignes ou de colonnes : réglez-le avec le bouton Outils !";

// The lines of a text file (label formats, reset file, selections, card transfer files): CR LF
// or LF ends, Windows-1252 or UTF-8 text; nothing when the file cannot be read.
std::optional<std::vector<std::string>> lignes_fichier(const std::string& chemin);

}  // namespace format_etiquettes
