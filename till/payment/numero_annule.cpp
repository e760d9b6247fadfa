#include "till/payment/numero_annule.h"

#include <exception>

#include "common/base/text.h"
#include "common/integrity/Modclclry.h"
#include "till/held_tickets/secoupure.h"

namespace numero_annule {

std::string texte(int32_t numero, const std::string& raison) {
  return "Ticket n° " + std::to_string(numero) + " annulé : " + raison;
}

bool annule(int32_t numero, const std::string& raison) {
  if (numero == 0) return true;
  const bool ecrit = Modclclry::journalise_evenement(std::string(code_evenement) + texte(numero, raison));
  try {
    secoupure::marque_ticket_coupure(secoupure::numero_coupure(numero), "V");
  } catch (const std::exception&) {
    // Entries left open are offered again at the next start, which voids an empty one again.
  }
  return ecrit;
}

}  // namespace numero_annule
