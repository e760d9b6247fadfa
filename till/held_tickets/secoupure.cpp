#include "till/held_tickets/secoupure.h"

namespace secoupure {

void ajoute_ligne_coupure(const std::string&, const std::string&, const std::string&) {}
void marque_ticket_coupure(const std::string&, const std::string&) {}

}  // namespace secoupure
