#include "till/ticket/ecran_vente.h"

namespace ecran_vente {

Ecran& ecran() {
  static Ecran e;
  return e;
}

}  // namespace ecran_vente
