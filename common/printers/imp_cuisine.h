// Unit imp_cuisine, its page-printer part: the large-type head of a preparation ticket that the
// kitchen printer layer and the redirection screen's test print on a page kitchen printer. The
// spool of kitchen order files is till/graphic_printing/imp_cuisine.h.
#pragma once

#include <string>

namespace imp_cuisine {

// Draws the head on the current printer, across 4000 twips from X 0, in Arial: after as many
// "X" heights of the title font as character 8 of g.format_bon_cuisine, the trimmed title
// centred in the layout's size (characters 4-5); a rule; in size 14 the number block: for an
// order being entered ("saisie de co...", number from character 20) or a recorded order
// ("nnnnnn du dd/mm/yyyy") "Commande N° :" and the number in size 24 ending at X 4000, else
// today's "dd/mm à hh:mm", "       Ticket :" and the trimmed number text; a rule; unless table
// and covers both read 0, "N° Table: " and "Nb: " with the table (X 1500) and covers (X 3300)
// in size 24, and a rule; with switch 110 "Serveur : " + server in size 11 and a rule. Rules
// are pen 4. Leaves X at 0 and Y at the top of the first ticket line; the document stays open.
// True for the number text of an order being entered: its first 12 characters, in lower case,
// are "saisie de co".
bool saisie_de_commande(const std::string& texte);

void imprime_bon_cuisine_graphique(const std::string& titre, const std::string& table, const std::string& couverts,
                                   const std::string& numero, const std::string& serveur);

}  // namespace imp_cuisine
