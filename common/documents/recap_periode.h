// The period sales recap on the receipt channel.
#pragma once

namespace IMP_LIST {

// The recap of the tickets started from g.date_debut_etat to g.date_fin_etat (both included):
// families of g.lettres_familles, tickets and average, payment modes, sellers (switch 6), tables
// and covers (switch 136 at 1), credit notes, discounts, surcharges, cash in and out, VAT per
// rate and customer credit. On the virtual printer when g.ticket_virtuelle is -1 (then without
// the shop header). Writes no file.
void edite_recap_periode();

}  // namespace IMP_LIST
