// The badge of the credit-card formats, shared by the customers' cards and the users' badges: the
// first four lines of the A4 document header, the number right-aligned, a rule, the name and the
// EAN-13 code, drawn on the current printer (print::current()) in twips.
#pragma once

#include <array>
#include <string>

namespace carte_badge {

// The first four lines of the A4 document header (records 2 to 5, trimmed); blanks when the
// header store cannot be opened.
std::array<std::string, 4> entete();

// The text cut from its end until it fits `limite` at the current printer's font; the text
// printed with its top left at (x, y).
std::string raccourci(std::string s, double limite);
void texte(const std::string& s, double x, double y);

struct Carte {
  double largeur;       // the badge's width
  double taille_nom;    // the name's font size
  double largeur_code;  // the barcode's total width
};

// One badge with its corner at (x, y): header lines and name cut from their end to fit the width
// less 500, the number ending 500 before the right edge at y + 1800, the code under the name.
void dessine(const Carte& c, double x, double y, const std::array<std::string, 4>& entete, const std::string& numero,
             const std::string& nom, std::string code);

}  // namespace carte_badge
