/*
 * Forwards the one-argument serial print to the two-argument one, on MSComm1's port.
 */
#include "common/peripherals/icc.h"
#include "common/tillservices/CAISSE_services.h"

namespace CAISSE {

bool envoie_imprimante_serie(std::string& texte) { return envoie_imprimante_serie(texte, ressources().MSComm1.port()); }

}  // namespace CAISSE
