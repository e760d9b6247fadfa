// What the sales screen's payment keys and function-bar commands ask of the held tickets,
// orders and tables: the order and deposit operations, the module dispatchers, the quick user
// change and the small screen services. Each is the least its callers need until the held
// tickets' own steps build it; those doing nothing say so.
#pragma once

namespace ecran_modules {

// One protected-journal event "F1Annulation:" per sold line of the order on screen.
void annulation_commande_annulation();

// Module codes of g.texte_travail: refused with a ticket in progress (the screen's refusal);
// an empty code does nothing; the modules come with their steps.
void apelle_autres_modules();
// Codes beginning with "=", allowed with a ticket in progress. Do nothing yet.
void apelle_autres_modules_libres();

}  // namespace ecran_modules
