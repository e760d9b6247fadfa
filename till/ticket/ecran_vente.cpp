#include "till/ticket/ecran_vente.h"

#include "common/base/globals.h"

namespace ecran_vente {

Ecran& ecran() {
  static Ecran e;
  return e;
}

bool ticket_en_cours() {
  const auto& en_cours = ecran().affiche_ticket_en_cours;
  return en_cours && en_cours() == -1;
}

int32_t numero_ticket() {
  if (g.numero_ticket == 0 && g.ticket_vide == 0 && g.mode_commande != -1 && g.suspend_coupure != 1)
    fait(ecran().cre_numero_ticket);
  return g.numero_ticket;
}

std::string texte_probleme(const std::string& operation, int numero, const std::string& texte) {
  // Only the key dispatcher (1060) and the quick keys (1053) write the number after a blank.
  const bool blanc = operation == "1060" || operation == "1053";
  return "Problème (mod" + operation + ") : " + (blanc ? " " : "") + std::to_string(numero) + " - " + texte;
}

}  // namespace ecran_vente
