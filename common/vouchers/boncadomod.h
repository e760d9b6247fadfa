// Unit boncadomod, as far as the payment window needs it: the voucher and card file
// "w_bkd154.wdo" (enr_bon, voucher k in record k + 1) and the kinds file "w_bkd155.wdo", both
// 256-byte records in the data folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/recfile.h"

struct enr_bon;

namespace boncadomod {

inline constexpr const char* nom_bons = "w_bkd154.wdo";
inline constexpr const char* nom_types_bons = "w_bkd155.wdo";

// Closes and reopens both files (a missing file starts empty), reads record 1 of the voucher
// file into g.bon and sets g.nb_bons to its count. False when a file cannot be opened.
bool ouvre_bons_cadeaux();
recfile::File& fichier_bons();
recfile::File& fichier_types_bons();

// The request of one voucher: the kind number on six digits, ":", the amount in the amount
// format right-aligned on 8 characters, ":". False, `demande` untouched, when the formatted amount
// needs more than 8 characters: such a voucher cannot be issued.
bool demande_bon(int32_t type, double montant, std::string& demande);

// Issues one voucher of the kind and amount of `demande` (see demande_bon) after
// ouvre_bons_cadeaux, all under the kinds file's lock: the kind's counter raised (back to 1 after
// 32767), the voucher appended under the voucher file's lock (header count raised). Code: the
// kind reference's first five characters, the counter on five digits, two random digits 00 to 98
// drawn again while a voucher already has that code, and the EAN-13 check digit. Leaves g.bon,
// g.num_bon, g.num_type_bon, g.type_bon and the 13 digits in g.texte_travail. False with a French
// reason in `erreur`, nothing written, when the request is not 16 characters with ":" at 7 and 16
// (an amount longer than 8 characters), the kind does not exist, or a file is busy or cannot be
// written.
bool cree_bon_cadeau(const std::string& demande, std::string& erreur);

// The event of one move of a voucher, card, coupon or credit note, so that an amount changed in
// their files can be traced: "H3" + the move ("Emission", "Utilisation", "Validation",
// "Recharge", "Rendu"), the kind ("bon", "carte", "bon de réduction", "avoir"), the trimmed code
// and the amount in the amount format. False when the event journal could not be written.
bool trace_mouvement(std::string_view mouvement, std::string_view sorte, std::string_view code, double montant);
// The kind of a voucher or card in its events: "bon" for a purchase voucher, else "carte".
const char* sorte_bon(const enr_bon& b);

// g.texte_travail centred in exactly 28 characters for the boxed lines of vouchers and credit
// notes: (28 - length) / 2 blanks, a half going to the even neighbour; a longer text is cut.
void centre_28();
// g.texte_travail trimmed, left-justified in exactly 28 characters.
void cadre_28();

}  // namespace boncadomod
