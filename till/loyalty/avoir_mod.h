// Unit avoir_mod: credit notes ("w_bav145.wdo"), the customer created with its card code, and
// the payment-card movements file "WBCOH111.WDO" of the data folder, 64-byte records in the
// stock-movement layout. Record 1 holds the number of movements in its 32-bit field at offset
// 48; movement k is record k + 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/recfile.h"

namespace avoir_mod {

inline constexpr const char* nom_cartes_paiement = "WBCOH111.WDO";
inline constexpr int position_compte_mouvements = 48;

// Closes and reopens the file (a missing file is created empty). False when it cannot be opened.
bool ouvre_cartes_paiement();
recfile::File& fichier_cartes_paiement();

// Credit notes (avoir_mod_avoirs.cpp). A new credit note for `montant` (text, "0.00"; not a
// number reads 0) with its "988888" EAN-13 code and validity; it stays in the credit-note buffer
// for imprime_avoir. False, with a French message shown, when the file cannot be written.
bool cree_numero_avoir(std::string_view montant);
// The "AVOIR à déduire" slip of the credit note just created, on the receipt printer.
void imprime_avoir();
// A new blank customer with the card code g.champ_recherche (blank: an automatic "887000"
// code), indexed by card ("A") and customer code ("C"). Out: g.nb_clients the new customer,
// g.fiche_client its record, g.champ_recherche empty. False, nothing half-written, on failure.
bool cree_code_carte_client();
// The automatic card code of customer `client`: "887000", the number on six digits, the EAN-13
// check digit.
std::string code_carte_automatique(int32_t client);

}  // namespace avoir_mod
