// Unit imp_cuisine, its spool: the preparation tickets of the kitchen order files
// "ppvvco*.txt" of the program folder, one line per article to prepare, each a chain of tags
// "#KEY#value" (NUM number text, TAB table and covers, SER server, NOM, QUA, COM, L00-L19
// details, IMP printer group 0-2). The large-type head of page printers is
// common/printers/imp_cuisine.h.
#pragma once

#include <string>

namespace imp_cuisine {

// The value of the first tag "#" + cle + "#" of the text (exact case), up to the next "#" or
// the end; "" when the text has no such tag.
std::string lit_balise(const std::string& texte, const std::string& cle);

// Prints every kitchen order file of the program folder, in name order, and deletes it after
// copying it to "prov.txt". Each group k (0, 1, 2: lines holding "#IMP#" + k) makes
// preparation tickets (all its lines on one with switch 132, else one a line), each headed by
// the header lines of parameters 2700-2703 + 2710-2713, a dashed line, the server (switch 110)
// and the table (switch 111), printed 1 + digit k + 1 of parameter 3004 times on kitchen
// printer " ", "IP2" or "IP3" (switch 112) or on the receipt printer. After each group the file
// loses that group's marks on the lines printed, so that a later call prints only what is
// still due. A ticket that could not be printed keeps its lines' marks and the file stays for
// the next call; that is then raised as an error, once the other files and groups are printed.
void imprime_spool_cuisine();

// Prints the ticket of g.colonnes_impression 1 to g.compteur_travail on group k's printer.
// On the kitchen printers blank lines and lines starting "saisie de co" (any case) are left
// out. False when the printer layer could not print it.
bool imprime_bon_cuisine(int groupe);

}  // namespace imp_cuisine
