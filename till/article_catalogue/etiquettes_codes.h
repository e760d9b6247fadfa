// Unit etiquettes_codes: the rules of the barcode labels of a selection of articles, apart from
// their screen `edicb`: which codes can be printed, the code made from a typed one, the three
// print choices kept in the shared key "EDITCBFOR", the list of labels of a print and the texts
// each label carries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/datafiles/fic_selection_codes.h"
#include "platform/ui/grid.h"

namespace etiquettes_codes {

inline constexpr const char* cle_choix = "EDITCBFOR";

// Indexes of the three print choices: first zone (0 family, 1 price per unit), second zone
// (0 alphanumeric reference, 1 computed unit), font size (0 to 5 of 6, 7, 8, 9, 10, 12 points).
struct Choix {
  int zone_1 = 0, zone_2 = 0, taille = 0;
};
// The saved choices: each character of the key (blank-padded to three) read as a number; a
// missing key gives the first entries.
Choix lit_choix();
// Writes the three indexes as three digits. False when the store cannot be written.
bool ecrit_choix(const Choix& c);

// Each character of the 15-character reference field is a digit or a blank.
bool code_numerique(const std::string& reference);
// The refusal of an article whose reference is not numeric.
std::string refus_non_numerique(const std::string& reference);
// A typed code that no article carries: its first twelve characters and their EAN-13 check digit
// (the first twelve alone when they cannot be encoded).
std::string code_non_reference(const std::string& saisie);

// A selection grid of labels, columns code, designation, number of labels and article number:
// its rows whose code is not blank, in order, as "liscdb.txt" keeps them (the designation
// trimmed, "|" and the number always written).
std::vector<fic_selection_codes::Entree> entrees_grille(const ui::Grid& grille);
// Fills such a grid from row 1 with the entries of "liscdb.txt", one more row each time they
// pass its last; "" when done, else why the file could not be read (the grid left as it was).
std::string charge_grille(ui::Grid& grille);

// A row of the label list: its code and its number of labels, as shown.
struct Ligne {
  std::string code, nombre;
};
// One label to print: the code on 15 characters and the article's number (0 for a code that is
// not in the article file).
struct Etiquette {
  std::string code;
  int32_t article = 0;
};
// The labels of a print, row after row, each row repeated as many times as the whole part of
// its number; a blank code or a number of 0 or less gives none. Every code is looked up again.
std::vector<Etiquette> liste_travail(const std::vector<Ligne>& lignes);

// What a label shows of its article.
struct Article {
  std::string reference;    // 15 characters
  std::string designation;  // 40 characters
  double prix_vente = 0;
  std::string famille;       // family code, its first letter "A" to "T"
  std::string code_alpha;    // characters 85 to 99 of the article's zone
  std::string unite;         // companion characters 201 to 209
  std::string prix_unitaire; // companion characters 220 to 229, as text
};
// Article `numero` as read from both files; for 0 (or a record that cannot be read) the code
// alone, designed "Code Barre" with a price of 0.
Article article(int32_t numero, const std::string& code);

// The 20 family captions of the first zone: "A-" + the trimmed name of parameter 100, to "T-"
// + parameter 119.
std::array<std::string, 20> libelles_familles();
std::string zone_1(int mode, const Article& a, const std::array<std::string, 20>& familles);
std::string zone_2(int mode, const Article& a);
// The sale price with the amount format and the currency label.
std::string texte_prix(const Article& a);

}  // namespace etiquettes_codes
