// The sale entry as the sales screen calls it: the analysis of the entry buffer, the totals of
// the ticket, the customer's loyalty check and the quick-key page. For now these are the
// entry points only; the sale-entry step fills them in.
#pragma once

namespace vente {

// Analyses the code in g.saisie (article, customer card, amount...). Does nothing yet.
void analyse_code_saisi();
// Writes the amount lines that are not item lines and the totals. Does nothing yet.
void calcule_totaux();
// Loyalty check of the customer in g.fiche_client. Does nothing yet.
void verifie_fidelite();
// Fills the current quick-key page of the sales screen. Does nothing yet.
void charge_mt();

}  // namespace vente
