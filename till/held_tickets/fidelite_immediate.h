// The immediate loyalty pot: at a payment key the pot of the ticket's customer is offered; taken,
// a deduction line lowers the ticket (its total and the tax of its rate) and the pot is emptied
// at once in the customer file.
#pragma once

#include <string>

namespace fidelite_immediate {

// The offer of the pot, called by each payment key (F1 to F4) outside order mode, before the
// payment. Nothing unless a customer is on the ticket (g.rang_client_ticket), parameter 1948
// has character 1 not "0" and character 3 "2", and the pot (characters 61-70 of the customer's
// amounts field) reaches the threshold of characters 10-19. The amount offered is the
// percentage of parameter 1949 of the pot; a refusal changes nothing and the next key asks again.
void verifie_si_fidelite_immediate();

// The deduction line: label (20), "-", the amount right-aligned in 8, " ", the family letter,
// 18 blanks, "#>" + amount + "|", " ", then the pending side segments.
std::string ligne_deduction(const std::string& libelle, double montant, const std::string& famille,
                            const std::string& segments);

}  // namespace fidelite_immediate
