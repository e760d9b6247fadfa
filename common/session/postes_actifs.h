// Unit postes_actifs: what the posts of one shop tell each other through the data folder about
// their day. A post with a ticket open keeps a marker "W_TKO" + station on two digits + ".wdo"
// there (the ticket's number and the station), written when the ticket opens and removed when it
// is journalled, held or given up; a post killed meanwhile leaves it until its restart. The Z
// reads every marker, and every post reads the closure slot before it opens or validates a ticket.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace postes_actifs {

struct TicketOuvert {
  int poste = 0;
  int32_t ticket = 0;
  std::string jour;  // "dd-mm-yyyy" the marker was last written
};

// The marker's file name of station `poste`.
std::string nom_marque(int poste);
// Writes this post's marker for ticket `numero` (replaced whole; 0 for one not numbered yet).
// False with erreur() when the data folder cannot be written.
bool marque_ticket(int32_t numero);
// Removes this post's marker; nothing when there is none.
void libere_ticket();
// Every marker of the data folder, in station order; those of this post included when `moi`.
std::vector<TicketOuvert> tickets_ouverts(bool moi = true);
// This post's marker; ticket 0 when there is none.
TicketOuvert ticket_du_poste();
// "poste 02 (ticket 00055), poste 03 (ticket 00012)"; a ticket opened and not numbered yet is
// "(ticket pas encore numéroté)".
std::string noms(const std::vector<TicketOuvert>& ouverts);

// The last closed date of the closure slot (parameter 5 when no closure is recorded there), "" when
// none can be read.
std::string derniere_cloture();
// True when the last closure is today or later: nothing may be sold on this till today.
bool jour_clos();
// "La caisse a été clôturée à la date du " + date + ", vous ne pouvez plus utiliser votre caisse
// avant le lendemain."
std::string message_jour_clos(const std::string& date);

const std::string& erreur();

}  // namespace postes_actifs
