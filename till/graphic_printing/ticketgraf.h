// Unit ticketgraf: the graphic receipt printed through a page printer. Stand-in: only the entry
// the text documents hand over to when switch 160 asks for graphic tickets.
#pragma once

namespace ticketgraf {

// Prints the ticket named by g.num_ticket_document and g.date_document in graphic form; a
// "#SIGFFA#" request in g.texte_travail (print it as an invoice) is taken and emptied.
// Stand-in: takes the request and prints nothing yet.
void imprime_ticket_graphique();

}  // namespace ticketgraf
