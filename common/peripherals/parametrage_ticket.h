// Unit parametrage_ticket: what the receipt-printer set-up screen stores and prints. The five
// header and five footer lines with their bold and italic flags (parameters 300 to 329), the
// accent mode and custom accent table (records 84 and 41 of the parameter file, or of the
// post's peripherals file on a networked post), and the test printouts of accents and of the
// printer's character set.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace parametrage_ticket {

inline constexpr int premier_entete = 300;  // header line i (1 to 5): records 298 + 2i, 299 + 2i
inline constexpr int premier_pied = 320;    // footer line i: records 318 + 2i, 319 + 2i
inline constexpr int fiche_mode_accents = 84;
inline constexpr int fiche_table_accents = 41;
inline constexpr int places_accents = 20;

// The accented characters in the order of every accent table.
inline constexpr const char* accents = "éèêïîçà°€ûùôöë";

struct Ligne {
  std::string texte;
  int gras = 0, italique = 0;
};

// Line `i` (1 to 5) of the block starting at record `premier`: the 20 characters of the first
// record and the first 10 of the second, trimmed; the flags from characters 11-12 and 13-14.
Ligne lit_ligne(int premier, int i);
// The line trimmed and cut to 30 characters: 1-20 in the first record; 21-30, then each flag
// right-aligned in two characters, in the second.
bool ecrit_ligne(int premier, int i, const Ligne& l);

// The table of an accent mode: 0 the characters themselves, 1 the plain letters shown, 2 the
// printer's code page, 3 the post's own table.
std::string table_mode(int mode);
// The Windows code of each of the 20 places of a table (a blank past its end).
std::array<int, places_accents> codes_table(const std::string& table);
// The table whose places are the characters of those codes.
std::string table_codes(const std::array<int, places_accents>& codes);

struct Accents {
  int mode = 0;
  std::string table;
};
// The stored mode and table: the parameter file on station 0, the post's peripherals file on
// any other station.
Accents lit_accents();
// Stores the mode, and the table in mode 3, in that same store; false when a write fails.
bool ecrit_accents(int mode, const std::string& table);

// The accent test printout under the mode's name.
std::vector<std::string> lignes_test_accents(const std::string& nom_mode);
// The character-set printout: 64 lines of four entries for codes i, 64 + i, 128 + i, 192 + i,
// each the code on three digits, a blank, the character (a blank below 32) and three blanks;
// as raw bytes.
std::vector<std::string> lignes_ascii();

}  // namespace parametrage_ticket
