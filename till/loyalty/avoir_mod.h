// Unit avoir_mod, as far as card payments need it: the payment-card movements file
// "WBCOH111.WDO" of the data folder, 64-byte records in the stock-movement layout. Record 1 holds
// the number of movements in its 32-bit field at offset 48; movement k is record k + 1.
#pragma once

#include "common/base/recfile.h"

namespace avoir_mod {

inline constexpr const char* nom_cartes_paiement = "WBCOH111.WDO";
inline constexpr int position_compte_mouvements = 48;

// Closes and reopens the file (a missing file is created empty). False when it cannot be opened.
bool ouvre_cartes_paiement();
recfile::File& fichier_cartes_paiement();

}  // namespace avoir_mod
