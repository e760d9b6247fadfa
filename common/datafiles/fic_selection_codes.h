// The barcode label list "liscdb.txt" of the program folder (one a post), its one reader and
// writer for every screen that fills or prints it: groups of three lines, one an entry, in list
// order, Windows-1252 text ended by CR LF, no header and no count.
//   line 1  the code, as stored (a reference field keeps its 15 characters and trailing blanks)
//   line 2  the trimmed designation, "|" and the article's record number; or the designation
//           alone, without "|" (the imports from an article list, the voucher list)
//   line 3  the number of labels
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fic_selection_codes {

inline constexpr const char* nom = "liscdb.txt";

struct Entree {
  std::string code;
  std::string designation;            // line 2 before its first "|", or all of it
  std::optional<std::string> numero;  // line 2 after its first "|"; none when it has no "|"
  std::string nombre;                 // as text, unchecked
};

// The path of the list: the program folder's "liscdb.txt".
std::string chemin();

// An entry taken from a record: the 15-character code and the 40-character designation, both
// cut or blank-padded, without "|", for one label.
Entree entree_fiche(const std::string& code, const std::string& designation);

// The entries of the file; none when it does not exist; nothing when it exists but cannot be
// read. A last group cut short takes empty lines.
std::optional<std::vector<Entree>> lit(const std::string& chemin);

// Replaces the file whole (a reader or a stop never meets half of it); an empty list writes an
// empty file. False, with a French `erreur`, when it cannot be written: the file is left as it was.
bool ecrit(const std::string& chemin, const std::vector<Entree>& entrees, std::string& erreur);

}  // namespace fic_selection_codes
