// The free-items report on the receipt channel.
#pragma once

namespace IMP_LIST {

// Asks whether the detail is wanted, then prints the article lines given away (amount 0) from
// g.date_debut_etat to g.date_fin_etat, valued at the article's present sale price: number of
// articles, total value and VAT per rate, and with the detail each free line under its ticket.
// An article no longer in the key index is left out. On the virtual printer when
// g.ticket_virtuelle is -1 (then without the shop header).
void edite_gratuits();

}  // namespace IMP_LIST
