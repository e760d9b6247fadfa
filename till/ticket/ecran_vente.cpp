#include "till/ticket/ecran_vente.h"

namespace ecran_vente {

Ecran& ecran() {
  static Ecran e;
  return e;
}

bool ticket_en_cours() {
  const auto& en_cours = ecran().affiche_ticket_en_cours;
  return en_cours && en_cours() == -1;
}

}  // namespace ecran_vente
