// Codes that carry their own meaning at the till: the till's own barcodes read back (shelf
// labels, held-ticket prints, order prints, receipts), consignment items "XDP", press codes,
// weighed produce of the special-barcode table, discount coupons, credit notes, and the
// vouchers and cards of "w_bkd154.wdo". Each step of the analysis answers true when it took
// the entry (the analysis ends there).
#pragma once

#include <string>

namespace vente {

// ---- Priced from the code ----

// The press item of the EAN code in g.saisie ("378"/"379"): price in characters 9-12 in
// hundredths, family from the first two characters of parameter 75, label "Presse".
void ajoute_presse();
// The weighed or price-labelled item described by the special-barcode entry in g.texte_travail
// for the code in g.saisie: value position ("#" + start + length, else 9 and 4), weight with
// "(*" + decimals priced from the article whose reference is the entry's root (characters 1-13)
// or its row of the current price level, else a price; the article's stock falls by the typed
// quantity or 1 through the locked stock exit.
void ajoute_legumes();

// ---- The till's own barcodes ----

// An article label's padded code (CBEAN13::code_etiquette) that no key holds -> "X" + the
// article's reference; with switch 179, a shelf label -> "X" + reference; the analysis goes on.
bool etiquette_rayon();
bool ticket_attente();    // held-ticket print -> "#TW#" + characters 6-12 to the held list
bool commande_code();     // order print (13 characters) -> the order list on "#RECH#" + code
bool ticket_code();       // receipt (13 characters) -> the latest tickets on "#HAPPTIC#" + 5-12
bool depot_vente();       // "XDP" + number: the consignment item sold by valide_vente_depot
bool presse();            // "378"/"379", switch 4 off

// ---- Coupons and credit notes ("w_bav146.wdo", "w_bav145.wdo") ----

bool coupon();            // "988887..."
bool avoir();             // "988888...", switch 55 on

// ---- Vouchers and cards ("w_bkd154.wdo") ----

// The scan of a 13-character "99" code: refusals, prompts, the card log; leaves the pending
// action that action_carte runs once the ticket is open.
bool bon_ou_carte();
bool action_carte();
// The pending card action ("#VA#", "#RC#", "#CC#", "#BA#" + index), 15 characters used.
std::string& action_carte_en_attente();

// The card log "W_tr6hcp.wdo": one entry appended under the file's lock (header count in the
// sixth Long of record 1, entry k in record k + 1). False with a French reason.
bool ajoute_journal_cartes(const std::string& code_carte, double credit, double bonus, std::string& erreur);
inline constexpr const char* nom_journal_cartes = "W_tr6hcp.wdo";

}  // namespace vente
