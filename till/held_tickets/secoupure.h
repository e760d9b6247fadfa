// Unit secoupure: the power-cut journal "W_seco99se.wdo" of the post, which follows each ticket
// so that a ticket cut short can be rebuilt. Stand-in: the two entries the ticket's numbering
// and validation call; they write nothing until the power-cut journal's step fills them in.
#pragma once

#include <string>

namespace secoupure {

// Appends an entry of kind `type` ("E" header, "L" line) for the ticket `numero` ("00000").
// Stand-in: writes nothing.
void ajoute_ligne_coupure(const std::string& numero, const std::string& type, const std::string& texte);
// Sets `etat` ("A" held, " " back in progress, "V" validated) on every entry of the ticket.
// Stand-in: writes nothing.
void marque_ticket_coupure(const std::string& numero, const std::string& etat);

}  // namespace secoupure
