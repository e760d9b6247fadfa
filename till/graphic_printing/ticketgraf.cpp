/*
 * Withdraws a pending "#SIGFFA#" request from g.texte_travail and draws nothing.
 */
#include "till/graphic_printing/ticketgraf.h"

#include "common/base/globals.h"

namespace ticketgraf {

void imprime_ticket_graphique() {
  if (g.texte_travail == "#SIGFFA#") g.texte_travail.clear();
}

}  // namespace ticketgraf
