// Unit choix_printer, stand-in for the least the grid print needs of the printer roles: the
// return to the usual invoice printer after a document printed on another one. The roles, the
// printer list and its building belong to the peripherals subsystem.
#pragma once

namespace choix_printer {

// Makes g.liste_imprimantes entry g.imprimante_redir_1 the current printer, or the entry
// g.imprimante_windows when that is -1; leaves the current printer when both are -1.
void selectionne_imprimante_factures();

}  // namespace choix_printer
