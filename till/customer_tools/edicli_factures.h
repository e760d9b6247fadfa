// Billing the journal's last ticket to every customer of the post's selection: the "Facture" button
// of the address file edition.
#pragma once

namespace edicli_factures {

// Asks twice, requests the backup, then bills the last ticket to each selected customer as a credit
// sale (journal copies, balances, invoices) and tells the end or the refusal in French.
void genere_factures();

}  // namespace edicli_factures
