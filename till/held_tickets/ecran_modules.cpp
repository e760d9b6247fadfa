/*
 * Cancels the order on screen in two steps: the current ticket's sold lines are written to the
 * event journal, then reserves_ticket takes back what the ticket had reserved.
 */
#include "till/held_tickets/ecran_modules.h"

#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/integrity/Modclclry.h"
#include "till/payment/reglement.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/ticket/courant.h"

namespace ecran_modules {

void annulation_commande_annulation() {
  for (int i = 0; i < ticket::courant().nombre_lignes(); ++i) {
    const std::string ligne = ticket::courant().ligne(i);
    // Blank lines, {NO} display lines and dashed rules are not sales, so they leave no event.
    if (txt::trim(ligne).empty() || txt::instr(ligne, "{NO}") > 0 || txt::starts_with(ligne, "-----")) continue;
    Modclclry::journalise_evenement("F1Annulation:" + txt::pad_right(txt::left(ligne, 33), 33) + " - Commande:" + g.reference_commande);
  }
  reserves_ticket::rend_reserves_ticket();
}

}  // namespace ecran_modules
