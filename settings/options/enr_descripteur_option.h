// The option descriptor: 30 characters that bind an on/off picture of an option page to a field
// of a parameter record ("F20") or to a switch ("SWW"), read by column (column 1 the first):
//   1-3 kind, 4 mode (":" normal, "I" inverted), 5 text when on ("-" gives "-1", else "1"),
//   7-8 start column, 10-11 length, 13-16 parameter or switch number, 20 the state digit.
// Numbers are the leading number of their columns (blanks ignored, "xx" reads 0). The rules
// that read a field and place the written text are here, apart from any screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct enr_descripteur_option {
  static constexpr int longueur = 30;
  static constexpr int colonne_etat = 20;

  enum class Genre { champ, switch_, aucun };

  std::string texte = std::string(longueur, ' ');

  // A page's literal ("F20:+:01:02:92") padded with blanks or cut to 30 characters.
  static enr_descripteur_option depuis(std::string_view litteral);

  Genre genre() const;
  bool inverse() const;      // column 4 "I" (fields only)
  bool signe_moins() const;  // column 5 "-": "-1" is written when on
  int32_t debut() const;     // columns 7-8
  int32_t longueur_champ() const;  // columns 10-11
  int16_t numero() const;    // columns 13-16
  // Column 20: blank until the option is read, then the first character of the state's
  // decimal form.
  char chiffre_etat() const;
  void pose_etat(int16_t etat);
};

namespace descripteur_option {

// The state a field shows: its characters read as a number, absolute value rounded to the even
// neighbour, then inverted (0 <-> 1) for an "I" descriptor. No characters (a start outside the
// record) read 0.
int16_t etat_champ(const enr_descripteur_option& d, std::string_view enregistrement);

// The text a state writes: "0 " when off (after the inversion), "-1" for a "-" descriptor, else
// "1 ".
std::string texte_ecrit(const enr_descripteur_option& d, int16_t etat);

// The 20-character record with the descriptor's field replaced by the written text followed by
// six blanks: at most the field's length, never more than 8 characters, never past column 20;
// every other character as it was. A start outside the record changes nothing.
std::string pose_champ(const enr_descripteur_option& d, std::string_view enregistrement, int16_t etat);

// The decimal form of a state, kept to 16 bits.
int16_t etat_16(double v);

}  // namespace descripteur_option
