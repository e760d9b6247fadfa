// Unit index_jour: the day index "Yin99jou.wdo" of the data folder (channel 99), which keeps for
// each business day the range of journal lines that belong to it and a short text ("Z" once
// the day is closed). Record 1 counts the days; day d lies in record d + 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/rec.h"

struct enr_index_jour : rec::Record<enr_index_jour, 384> {
  std::string texte;
  int32_t premiere_ligne = 0;
  int32_t derniere_ligne = 0;
  std::array<int32_t, 3> zones{};
  int32_t nombre_jours = 0;  // header only
  std::string date;          // "dd-mm-yyyy" in the first 10 characters
  std::string fin;

  static constexpr auto layout() {
    using R = enr_index_jour;
    return rec::layout(rec::text(&R::texte, 332), rec::i32(&R::premiere_ligne),
                       rec::i32(&R::derniere_ligne), rec::i32s(&R::zones),
                       rec::i32(&R::nombre_jours), rec::text(&R::date, 27),
                       rec::text(&R::fin, 1));
  }
};
static_assert(enr_index_jour::layout().size() == 384);

namespace index_jour {

inline constexpr const char* nom_index_jours = "Yin99jou.wdo";
constexpr int offset_nombre_jours = rec::offset_of(&enr_index_jour::nombre_jours);

// Opens the index; a file of 300 bytes or less (no whole record) gets a blank header.
bool ouvre_index_jours();
// The blank record: texts blank, numbers 0.
enr_index_jour vide_jour();
// Records the day `date` with its first and last journal lines; a text that is not blank
// replaces the day's text. The file is closed afterwards. False when it could not be written.
bool note_jour(std::string_view date, int32_t premiere, int32_t derniere, std::string_view texte);
// The day's lines and text put back as `avant` holds them; when the day was not in the index
// (`avant` null), its lines 0 and its text blank. False when it could not be written.
bool retablit_jour(std::string_view date, const enr_index_jour* avant);
// The record of the day `date` ("dd-mm-yyyy") read into `jour`, the file left closed as found.
// False when the index is absent, unreadable or does not hold the day.
bool lit_jour(std::string_view date, enr_index_jour& jour);

// The latest day closed ("Z" text) before the day `avant` ("dd-mm-yyyy"), read into `jour`; false
// when the index holds none or cannot be read.
bool dernier_jour_clos_avant(std::string_view avant, enr_index_jour& jour);

const std::string& erreur();

}  // namespace index_jour
