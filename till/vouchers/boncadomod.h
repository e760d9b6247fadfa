// Unit boncadomod, as far as the payment window needs it: the voucher and card file
// "w_bkd154.wdo" (enr_bon, voucher k in record k + 1) and the kinds file "w_bkd155.wdo", both
// 256-byte records in the data folder.
#pragma once

#include "common/base/recfile.h"

namespace boncadomod {

inline constexpr const char* nom_bons = "w_bkd154.wdo";
inline constexpr const char* nom_types_bons = "w_bkd155.wdo";

// Closes and reopens both files (a missing file starts empty), reads record 1 of the voucher
// file into g.bon and sets g.nb_bons to its count. False when a file cannot be opened.
bool ouvre_bons_cadeaux();
recfile::File& fichier_bons();
recfile::File& fichier_types_bons();

// g.texte_travail centred in exactly 28 characters for the boxed lines of vouchers and credit
// notes: (28 - length) / 2 blanks, a half going to the even neighbour; a longer text is cut.
void centre_28();

}  // namespace boncadomod
