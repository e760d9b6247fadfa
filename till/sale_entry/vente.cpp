#include "till/sale_entry/vente.h"

namespace vente {

void analyse_code_saisi() {}
void calcule_totaux() {}
void verifie_fidelite() {}
void charge_mt() {}

}  // namespace vente
