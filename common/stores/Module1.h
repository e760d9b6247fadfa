// Key/value stores: the shared store "WFICH_IA.WDO" of the data folder and the per-post store
// "WFICP_IA.WDO" of the program folder, 144-byte records, entries in the order of their first
// write. Also the cleaning of a typed name into a file name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/base/rec.h"

struct enr_reglage : rec::Record<enr_reglage, 144> {
  std::string valeur;       // 106 characters
  int32_t zero_1 = 0;
  int32_t nombre = 0;       // record 1: number of entries
  int32_t zero_2 = 0;
  std::string cle;          // 25 characters, blank in record 1
  std::string fin = " ";
  static constexpr auto layout() {
    return rec::layout(rec::text(&enr_reglage::valeur, 106), rec::i32(&enr_reglage::zero_1),
                       rec::i32(&enr_reglage::nombre), rec::i32(&enr_reglage::zero_2),
                       rec::text(&enr_reglage::cle, 25), rec::raw(&enr_reglage::fin, 1));
  }
};
static_assert(enr_reglage::layout().size() == 144);

namespace Module1 {

inline constexpr const char* nom_reglages = "WFICH_IA.WDO";
inline constexpr const char* nom_reglages_locaux = "WFICP_IA.WDO";

// Open the shared (data folder) or per-post (program folder) store; either closes the other.
bool ouvre_reglages();
bool ouvre_reglages_locaux();

// The value of `cle` (first 25 characters, case and blanks count), trimmed; "" when absent.
std::string lit_reglage(std::string_view cle);
// The same with its blanks kept, for values whose fields sit at fixed positions.
std::string lit_reglage_brut(std::string_view cle);
// Sets `cle` to `valeur` (cut to 106 characters), adding the entry when absent; the search and
// the append hold the store's lock, so two posts add a new key once. False on a write error.
bool ecrit_reglage(std::string_view cle, std::string_view valeur);
std::string lit_reglage_local(std::string_view cle);
bool ecrit_reglage_local(std::string_view cle, std::string_view valeur);

// Every entry of the shared (false) or per-post (true) store in record order, as key (25
// characters) and value (106 characters), blanks kept; the store is opened for the listing and
// closed after it. Empty when the store cannot be opened.
std::vector<std::pair<std::string, std::string>> liste_reglages(bool locaux);

// French text of the last failure of an open or a write ("" when none).
const std::string& erreur_reglages();

// A typed name as a safe file name: lower case, trimmed, every character other than 0-9, a-z
// and "_" becomes "_", first character upper case, no "__", at most 25 characters.
std::string normalise_nom(std::string_view nom);

}  // namespace Module1
