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
  // Without its event the number stays open in the power-cut journal, to be voided at a start.
  if (!Modclclry::journalise_evenement(std::string(code_evenement) + texte(numero, raison))) return false;
  try {
    secoupure::marque_ticket_coupure(secoupure::numero_coupure(numero), "V");
  } catch (const std::exception&) {
    // Entries left open are offered again at the next start, which voids an empty one again.
  }
  return true;
}

}  // namespace numero_annule
