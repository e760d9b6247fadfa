// Rules of the quote editor's line entry, on plain values: where added lines go in the 200 rows,
// how free text becomes lines of 50 characters, what a pasted address, an article note and a
// composition hold.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace lignes_devis {

inline constexpr int nombre_lignes = 200;
inline constexpr int largeur_texte = 50;
inline constexpr int max_lignes_texte = 2000;

// A grid row: reference, label, quantity, unit price, total, family.
using Ligne = std::array<std::string, 6>;
inline constexpr int colonne_libelle = 1;

// One added line: a whole row (article lines) or only its label (notes, free text).
struct Ajout {
  Ligne cellules;
  bool libelle_seul = false;
};

// Writes `bloc` into `lignes` (rows 1 to 200 at indexes 0 to 199) from the first row whose label
// is blank; a row to be written that holds a label gets a row inserted before it (the rows below
// move down). False, `lignes` untouched, when no row is free or a line or a label would pass row
// 200.
bool place(std::vector<Ligne>& lignes, const std::vector<Ajout>& bloc);

// The free text as lines of at most 50 characters: one line per line break (at most 2000), each
// longer line cut at its last blank among characters 2 to 50 (the blank dropped), or after its
// 50th character when it has no blank there.
std::vector<std::string> texte_libre(const std::string& texte);

// The pieces of a pasted text that end with a line break (CR LF, CR or LF), at most four.
std::vector<std::string> morceaux_adresse(const std::string& texte);

// The non-blank 40-character slices of the first 200 characters of an article note, trimmed.
std::vector<std::string> lignes_note(const std::string& note);

// Component i of a composition text: reference (characters 40i + 1 to 40i + 15), unit price
// (40i + 16 to 40i + 25) and quantity (40i + 26 to 40i + 33); the blank references left out.
struct Composant {
  std::string reference;
  double prix = 0;
  double quantite = 0;
};
std::vector<Composant> composants(const std::string& composition);

}  // namespace lignes_devis
