// Unit CAIS_INI, auxiliary files opened for the screens that own them: the quick keys
// "w_cano68.wdo", the multiple keys "w_mulc93.wdo", the child-card field templates
// "wenfo77d.wdo" and the multi-pass cards "wmultipas99.wdo". Each opener gives a new file its
// first records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/base/recfile.h"

namespace CAIS_INI {

inline constexpr const char* nom_touches_rapides = "w_cano68.wdo";
inline constexpr const char* nom_touches_multiples = "w_mulc93.wdo";
inline constexpr const char* nom_zones_enfants = "wenfo77d.wdo";
inline constexpr const char* nom_cartes_passages = "wmultipas99.wdo";

// Opens the quick keys (article layout) and reads record 1 into g.fiche_article; a file
// without "#INIT#" gets its header and 200 blank keys, which leaves g.fiche_article blank.
bool ouvre_touches_rapides();
recfile::File& fichier_touches_rapides();

// Opens the multiple keys and keeps the first number of record 1 in g.nb_touches_multiples; a
// file without "#INIT#" gets its header and records 2 to 501 numbered 1001 to 1500.
bool ouvre_touches_multiples();
recfile::File& fichier_touches_multiples();

// Opens the child-card templates; a file without "#INIT#" gets its header and 100 blank records.
bool ouvre_zones_enfants();
recfile::File& fichier_zones_enfants();
// The templates of group k (records 10k + 11 to 10k + 18 whose 27-character field is not
// blank), also left in g.zones_enfants; with none, the "Date" and "Commentaire" defaults.
std::vector<std::string> charge_zones_enfants(int k);

// Opens the multi-pass cards; a file of 300 bytes or less gets 501 blank records.
bool ouvre_cartes_passages();
recfile::File& fichier_cartes_passages();
// True for a pass-card code that can name the card's files (held ticket, photo): letters and
// digits only, not empty.
bool code_carte_passage_valide(std::string_view code);

}  // namespace CAIS_INI
