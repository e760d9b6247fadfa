// The mailbox "W_intlog.wdo" of the program folder: requests and answers between the programs
// of one post, as keys (15 characters, upper case) with 40-character values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/rec.h"

struct enr_message_inter : rec::Record<enr_message_inter, 128> {
  std::string cle;      // 15 characters, upper case; "#INIT#" in record 1
  std::string zone_1;   // 8 characters, blank
  std::string valeur;   // 40 characters
  std::string zone_2;   // 1 character, blank
  std::string zone_3;   // 60 characters, blank
  int32_t nombre = 0;   // record 1: number of entries
  static constexpr auto layout() {
    return rec::layout(rec::text(&enr_message_inter::cle, 15), rec::raw(&enr_message_inter::zone_1, 8),
                       rec::text(&enr_message_inter::valeur, 40), rec::raw(&enr_message_inter::zone_2, 1),
                       rec::raw(&enr_message_inter::zone_3, 60), rec::i32(&enr_message_inter::nombre));
  }
};
static_assert(enr_message_inter::layout().size() == 128);

namespace inter_logg {

inline constexpr const char* nom_boite = "W_intlog.wdo";

// Opens the mailbox (created readable and writable by its owner only) and reads its count;
// writes a fresh header on a new file, rewrites only a lost header when entries are there.
bool ouvre_boite();
void ferme_boite();
// The 40-character value of `cle` (trailing blanks kept), "" when the key is absent.
std::string lit_message(std::string_view cle);
// Writes `valeur` (cut or padded to 40 characters) under `cle`, adding the entry when absent.
bool ecrit_message(std::string_view cle, std::string_view valeur);
// On the open mailbox: appends a blank entry and returns its index (the new count), -1 on error.
int ajoute_entree();
// On the open mailbox: index of the entry of the normalised key, or -1.
int cherche_cle(std::string_view cle_normalisee);
// Trimmed, cut or blank-padded to 15 characters, upper case.
std::string normalise_cle(std::string_view cle);

}  // namespace inter_logg
