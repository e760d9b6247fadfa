#include "common/printers/choix_printer.h"

#include "common/base/globals.h"
#include "platform/print/printer.h"

namespace choix_printer {

void selectionne_imprimante_factures() {
  int i = g.imprimante_redir_1;
  if (i == -1) i = g.imprimante_windows;
  if (i < 0 || i >= static_cast<int>(g.liste_imprimantes.size()) || g.liste_imprimantes[i].empty()) return;
  print::select(g.liste_imprimantes[i]);
}

}  // namespace choix_printer
