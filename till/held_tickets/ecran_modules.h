// What the sales screen's order keys ask of the held tickets besides the order screens.
#pragma once

namespace ecran_modules {

// One protected-journal event "F1Annulation:" per sold line of the order on screen.
void annulation_commande_annulation();

}  // namespace ecran_modules
