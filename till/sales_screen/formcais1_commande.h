// Customer orders opened on the sales screen: the customer dialog the opening shows, wired by the
// till's start-up (tests put their own).
#pragma once

#include <functional>

namespace formcais1_commande {

// Shows the order customer dialog modally; it fills the order zones of g.fiche_facture.
std::function<void()>& saisie_client_commande();

// The next order number under the parameter file's lock: parameter 2029's first 5 characters,
// 1 when outside 1-99999, the following one stored ("00001" after 99999). 0 when the parameter
// could not be raised (the message is shown).
long prend_numero_commande();

}  // namespace formcais1_commande
