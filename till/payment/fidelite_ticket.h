// Unit fidelite_ticket: what a validated ticket gives its customer (kitty, points, visit and
// loyalty counters, loyalty vouchers and offer coupons) and the vouchers around the validation
// (the automatic purchase voucher, the voucher-use slip). Every change of a customer card goes
// through GES_CLI's locked update, so that what other posts write to the same card is kept.
#pragma once

#include <cstdint>

namespace fidelite_ticket {

// The loyalty sums of the ticket being validated, left by its journal step.
struct Sommes {
  int32_t points = 0;
  double montant_fidelite = 0;  // amount counting towards loyalty
  double montant = 0;           // amount of the last record written
};
Sommes& sommes();

// Adds the kitty earned to customer `client`'s kitty (long-zone "|" + 8 characters + "|" at
// characters 20-29), as the card stands in the file. False when the file is busy or unwritable
// (told); the ticket stays validated.
bool credite_cagnotte(int32_t client, double gagnee);

// g.nouveau_total_points: the attached customer's points + the ticket's, blank without customer.
void points_client();

// With a customer on the ticket: the visit and loyalty counters, then a loyalty voucher when the
// loyalty total reaches the threshold of parameter 1948 (a threshold of 0 is that rule off), then
// the automatic offers the points reach, each a printed coupon. A card marked "#E#" is left out
// of all of it. Clears g.credit_fidelite_utilise.
void fidelite_client();

// The automatic purchase voucher: a ticket total at or above parameter 2027 gets one voucher of
// the first active, not withdrawn kind whose code is parameter 2026's first 15 characters, worth
// the kind's value percent of the total. Silent when none applies.
void cre_bon_achat_auto();

// The slip of one use of the voucher in g.bon: header, date and time, code, name, uses left,
// expiry, and with switch 80 a signature area.
void imprime_utilisation_bcdo();

}  // namespace fidelite_ticket
