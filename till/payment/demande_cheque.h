// The cheque hand-over to the cheque-printing companion: record 21 of "provchq.wdo" in the
// program folder, "#CHQ#" + the amount in the amount format, blank-padded to 20 characters; a
// set-up print carries "T" at character 19. The one writer of that record.
#pragma once

#include <string>

namespace demande_cheque {

// The 20 characters of record 21.
std::string texte(double montant, bool reglage);
// Writes record 21; "" when done, else a French message.
std::string ecrit(double montant, bool reglage);
// The set-up print of the tools: a random amount below 10000 with the "T" mark, then the
// companion started; "" when done, else a French message.
std::string essai_reglage();

}  // namespace demande_cheque
