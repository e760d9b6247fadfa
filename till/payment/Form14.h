// `Form14` "Rendu de Monnaie": the change-due window shown modally after a cash payment.
#pragma once

namespace rendu {

// Shows the window for the amount due (g.total_ticket); on validation leaves the amount due in
// g.montant_du and the sum tendered in g.montant_remis; closed otherwise both stay as they were.
void montre_Form14();

}  // namespace rendu
