// Unit traducc: the screens' texts by word number in the current language g.numero_langue.
// Language 0 is French: every request returns the French text given, and no file is touched.
// Language n (1 up) reads the table "w_llg" + n on two digits at least + "T.wdo" of the program
// folder, 384-byte records, record n for word n: the first request for a word writes its French
// text into its record (characters 1-150, and again from 151 as the translation to replace);
// every request returns characters 151-332 trimmed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/rec.h"

// A word of a language table.
struct enr_langue : rec::Record<enr_langue, 384> {
  std::string texte;   // 1-150 the French text, 151-332 the translation
  int32_t rempli = 0;  // 1 once the word was asked for
  int32_t zone_1 = 0;
  int32_t zone_2 = 0;
  int32_t zone_3 = 0;
  int32_t zone_4 = 0;
  int32_t zone_5 = 0;
  std::string reserve;
  std::string fin;

  static constexpr auto layout() {
    using R = enr_langue;
    return rec::layout(rec::text(&R::texte, 332), rec::i32(&R::rempli), rec::i32(&R::zone_1), rec::i32(&R::zone_2),
                       rec::i32(&R::zone_3), rec::i32(&R::zone_4), rec::i32(&R::zone_5), rec::text(&R::reserve, 27),
                       rec::text(&R::fin, 1));
  }
};
static_assert(enr_langue::layout().size() == 384);

namespace traducc {

inline constexpr int nombre_mots_table = 5001;

// "w_llg01T.wdo" for language 1.
std::string nom_table_langue(int langue);

// Opens (creating it when missing) the table of `langue`, kept open for the program's life;
// nothing for language 0. A table of 1000 bytes or less is written blank, records 2 to 5001;
// a longer one is left as it is. False when the table cannot be opened or written.
bool ouvre_table_langue(int langue);
void ferme_table_langue();

// The text of word `mot` in g.numero_langue: the French text exactly under language 0, else the
// table's translation (the French text, cut to 182 characters, for a word asked the first time).
// A table that cannot be read, or a word number below 1, gives the French text.
std::string traduit(int mot, std::string_view francais);

// The twelve common words 2000 ("OUI") to 2011 ("Location"), fetched at start-up.
void charge_mots_usuels();
const std::string& mot_oui();
const std::string& mot_non();
// Common word `numero`, 2000 to 2011 ("" for any other number).
const std::string& mot_usuel(int numero);

}  // namespace traducc
