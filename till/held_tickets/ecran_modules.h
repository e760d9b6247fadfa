// What the sales screen's payment keys and function-bar commands ask of the held tickets,
// orders and tables: the order and deposit operations, the quick user
// change and the small screen services. Each is the least its callers need until the held
// tickets' own steps build it; those doing nothing say so.
#pragma once

namespace ecran_modules {

// Order mode: records the dry-cleaning deposit on screen. Does nothing yet.
void ajoute_liste_pressing();
// Re-enters a recorded deposit as a sale. Does nothing yet.
void imprime_pressing_auto();
// One protected-journal event "F1Annulation:" per sold line of the order on screen.
void annulation_commande_annulation();

// Screens reached from the function bar. Do nothing yet.
void imprime_ticket_prov();
void ouvre_tic_pressing();

}  // namespace ecran_modules
