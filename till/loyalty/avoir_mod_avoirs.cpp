// Credit notes and the customer created with its card code. Not built yet: the next change
// writes them.
#include "till/loyalty/avoir_mod.h"

namespace avoir_mod {

bool cree_numero_avoir(std::string_view) { return false; }
void imprime_avoir() {}
bool cree_code_carte_client() { return false; }

}  // namespace avoir_mod
