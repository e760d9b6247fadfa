// Unit GES_CLI: the customer file "W_CAI038.WDO" and the supplier file "W_CAI041.WDO"
// (1024-byte enr_fiche, card n in record n + 1, count at offset 254 of record 1), and the
// display label of an article.
#pragma once

#include <string>

#include "common/base/recfile.h"

namespace GES_CLI {

inline constexpr const char* nom_clients = "W_CAI038.WDO";
inline constexpr const char* nom_fournisseurs = "W_CAI041.WDO";

// Opens the customer file, reads its header into g.fiche_client and its count into
// g.nb_fiches_clients; a count of 0 or less makes card 1 "0001" "Clients Divers", left in
// g.fiche_client. False when the file cannot be opened or written.
bool ouvre_clients();
recfile::File& fichier_clients();
// The same for suppliers with g.fiche_fournisseur, g.nb_fournisseurs and "Fournisseur".
bool ouvre_fournisseurs();
recfile::File& fichier_fournisseurs();

// The label of the article in g.fiche_article / g.fiche_note: the trimmed designation, a
// blank, then g.modele_designation with its codes ("#ALPHA#", "#PXVEN#", "#CONTE#",
// "#UNITE#", "#CATEG#", "#ZONE1#" to "#ZONE4#", "#DISPO#") replaced; any other "#" and the
// seven characters after it become "?".
std::string remplit_modele_article();

}  // namespace GES_CLI
