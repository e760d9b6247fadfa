// Credit notes and the customer created with its card code: the till's side of avoir_mod, which
// prints and reaches the till's counters.
#pragma once

#include <string_view>

#include "common/vouchers/avoir_mod.h"

namespace avoir_mod {

// A new credit note for `montant` (text, "0.00"; not a number reads 0) with its "988888" EAN-13
// code and validity; it stays in the credit-note buffer for imprime_avoir. False, with a French message shown, when the file cannot be written.
bool cree_numero_avoir(std::string_view montant);
// The "AVOIR à déduire" slip of the credit note just created, on the receipt printer.
void imprime_avoir();
// A new blank customer with the card code g.champ_recherche (blank: an automatic "887000"
// code), indexed by card ("A") and customer code ("C"). Out: g.nb_clients the new customer,
// g.fiche_client its record, g.champ_recherche empty. False, nothing half-written, on failure.
bool cree_code_carte_client();

}  // namespace avoir_mod
