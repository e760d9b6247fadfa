// Unit billlettgg: admission tickets printed as pages (museum or show entries, passes), on the
// tickets' page printer, over the background picture `ggbil` and with the four text zones of
// the ticket layout kept in records 80 to 84 of the editions file "wdecot61.wdo".
#pragma once

namespace billlettgg {

// Prints the ticket text of g.texte_travail: the copies its prefix asks ("#*#" the copies of
// parameter 1946, "#2#" two, otherwise one), each copy its own job and page, holding the four
// "|"-ended zones with the first "#DATE+HEURE#" and "#DATE#" replaced by now. Record 80: "1" at
// character 1 for landscape, the left and top margins in millimetres at 3-7 and 9-13; record
// 81 + z for zone z + 1: bold, italic, underline at 32-34, its place in twips from the margins
// at 37-41 and 43-47, its size at 80-87 and its font at 90-119 (blank: the printer's own).
// On the printer of the tickets' role (g.imprimante_redir_8) when one is set, the invoice
// printer made current again afterwards; the printer is left in portrait. A copy that cannot
// be printed does not stop the others; the failed copies are told in French at the end, so
// that they can be printed again. False when one failed.
bool imprime_billet();

}  // namespace billlettgg
