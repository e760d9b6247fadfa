#include "till/sales_screen/formcais1.h"

int formcais1::affiche_ticket_en_cours() { return 0; }
