// The price of a sold article beyond its record: quantity tariffs and price levels, the refund
// amount, the price asked when there is none, and the printed discount texts.
#pragma once

#include "till/sale_entry/vente.h"

namespace vente {

// Quantity row holding the working quantity, then, with price levels in use (g.multi_tarif not 0),
// the row of the post's level or of the customer's level, or the choice in `chtardii` (switch
// 46). Sets the unit price of g.fiche_article and possibly g.famille_imposee. Always true.
bool tarifs_article(VenteEnCours& v);
// The refund amount and family on the keypad; false (the sale ends) for 0 or nothing. The amount
// becomes g.prix_impose, negative.
bool montant_remboursement(VenteEnCours& v);
// The keypad question for an article without price; the answer, rounded to the amount format,
// becomes its unit price (nothing typed: 0).
void demande_prix();
// With a discount applied to the line, its three texts printed after it in g.suffixe_ligne.
void textes_remise(const VenteEnCours& v);

}  // namespace vente
