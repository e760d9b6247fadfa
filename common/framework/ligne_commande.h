// The command row of a function key, as the programmable command table "w_tcppr96.wdo" keeps
// it in the text field of its records: fixed columns separated by ":", fields blank-padded:
//   1-3 icon, 5-24 caption, 26-30 first key field, 32-36 second key field, 38-49 command code,
//   51 to the end tooltip.
// Drawing a key takes a key description instead: the key index on three digits, ":" and the
// trimmed row, so that each column above moves four places to the right.
#pragma once

#include <string>
#include <string_view>

struct ligne_commande {
  std::string icone;       // three digits
  std::string libelle;     // up to 20 characters
  std::string touche;      // key or modifier name ("F10", "Alt+"), or a special command's value
  std::string touche_2;    // the key that goes with a modifier ("F4")
  std::string code;        // "/NVDEMFAC/", up to 12 characters
  std::string info_bulle;  // tooltip

  // The row as stored, each field padded to its width.
  std::string texte() const;

  // Columns 38-49 of a row: the command code as stored, blanks kept.
  static std::string code_de(std::string_view ligne);
};
