// The per-workstation slot store "per151dpo.wdo" of the program folder: slot n (1 to 1000) is
// record n of 128 bytes, its value the first 20 characters. Slot 1: second-screen resolution.
#pragma once

#include <string>
#include <string_view>

#include "common/base/rec.h"

struct enr_poste_local : rec::Record<enr_poste_local, 128> {
  std::string valeur;  // 20 characters
  std::string reste;   // 108 bytes never read
  static constexpr auto layout() {
    return rec::layout(rec::text(&enr_poste_local::valeur, 20), rec::raw(&enr_poste_local::reste, 108));
  }
};
static_assert(enr_poste_local::layout().size() == 128);

namespace spec_ind {

inline constexpr const char* nom_reglages_poste = "per151dpo.wdo";

// Opens the store, creating its 1000 blank slots when the file holds 1000 bytes or less.
bool ouvre_reglages_poste();
// The 20 characters of the slot whose number is the numeric value of `numero` ("0001" is 1).
std::string lit_reglage_poste(std::string_view numero);
// Writes `valeur` cut or padded to 20 characters into the slot. False on a bad slot or error.
bool ecrit_reglage_poste(std::string_view numero, std::string_view valeur);

}  // namespace spec_ind
