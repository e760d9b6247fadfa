// Unit imp_cuisine: the kitchen and preparation tickets printed through a page printer.
// Stand-in: only the header block of a graphic preparation ticket.
#pragma once

#include <string>

namespace imp_cuisine {

// Prints on the current printer, in Arial at the size of characters 4-5 of g.format_bon_cuisine,
// after as many blank lines as its character 8: the trimmed printer name centred over 4000
// twips, a rule, the order number with the date and time, the table and covers when either is
// not zero, and the server. The document stays open.
void imprime_bon_cuisine_graphique(const std::string& nom_imprimante, const std::string& table,
                                   const std::string& couverts, const std::string& numero_commande,
                                   const std::string& serveur);

}  // namespace imp_cuisine
