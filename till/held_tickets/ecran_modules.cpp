#include "till/held_tickets/ecran_modules.h"

#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/integrity/Modclclry.h"
#include "till/payment/reglement.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/sales_screen/formcais1.h"

namespace ecran_modules {

void annulation_commande_annulation() {
  formcais1& f = ui::the<formcais1>();
  for (int i = 0; i < f.ticket.list_count(); ++i) {
    const std::string ligne = f.ticket.list(i);
    if (txt::trim(ligne).empty() || txt::instr(ligne, "{NO}") > 0 || txt::starts_with(ligne, "-----")) continue;
    Modclclry::journalise_evenement("F1Annulation:" + txt::pad_right(txt::left(ligne, 33), 33) + " - Commande:" + g.reference_commande);
  }
  reserves_ticket::rend_reserves_ticket();
}

}  // namespace ecran_modules
