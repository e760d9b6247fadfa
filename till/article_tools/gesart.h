// Admission tickets printed as pages on a Windows printer, for shops whose tickets come out of
// a page printer rather than the receipt printer.
#pragma once

namespace gesart {

// Prints the ticket text of g.texte_travail as pages: the copies its prefix asks ("#*#" the
// copies of parameter 1946, "#2#" two, otherwise one), each copy one page holding the text's
// "|"-separated fields (four at most) one under the other, with the first "#DATE+HEURE#" and
// "#DATE#" replaced by now. On the printer of the tickets' role (g.imprimante_redir_8) when one
// is set, the invoice printer made current again afterwards. False, with a French message,
// when a page could not be printed; the remaining copies are then not printed.
bool imprime_texte_libre();

}  // namespace gesart
