// Unit Module9: the printout of a loyalty coupon.
#pragma once

namespace Module9 {

// Prints the coupon of g.fiche_bon_reduction, created from the offer of g.fiche_offre, as a
// receipt of its own: the shop header when the offer asks for it (offset 222), the designation
// between stars, the offer's three text slots that are not blank, the amount when not 0, the
// validity and the coupon's EAN-13: ESC/POS bars and the digits under them on a direct printer,
// bars drawn without digits on a page printer, the digits alone on the on-screen printer.
void imprime_cadeau_fidelite();

}  // namespace Module9
