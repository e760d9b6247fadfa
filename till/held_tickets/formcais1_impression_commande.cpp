// Internal documents of an order or deposit on the receipt printer; not printed yet.
#include "till/sales_screen/formcais1.h"

void formcais1::imprime_commande_normale() {}

std::string formcais1::avertiss(int) { return {}; }
