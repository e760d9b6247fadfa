#include "till/customer_tools/edicli_factures.h"

namespace edicli_factures {

void genere_factures() {}

}  // namespace edicli_factures
