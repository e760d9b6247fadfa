// Unit recu_texte: the text receipt of the ticket just validated, printed line by line through
// ges_usb on the receipt printer's channel, in 1 to 9 copies, each counted in the ticket's
// extension record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace recu_texte {

// Copies asked by parameter 18: "#T#" and a number 1 to 9; anything else gives 1.
int nombre_copies(std::string_view parametre_18);

// Prints the receipt of the ticket whose lines are given, first to last. Reads the ticket's
// total record in g.ligne_journal, its journal line g.derniere_ligne_journal (extension record
// n + 1), the customer, seller, table, analytic zones, delivery block and VAT accumulators of
// the globals. A failure stops the receipt with the balloon "3"; the port opened for it is
// closed or the page document ended, and the copies left are not printed.
void imprime(const std::vector<std::string>& lignes);
// The receipt of the till's current ticket, its lines first to last.
void imprime_ticket_courant();

}  // namespace recu_texte
