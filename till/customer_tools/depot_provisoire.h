// Unit depot_provisoire: what the deposit dialog makes of the deposit ticket it shows: the due
// date it proposes, the ticket lines that are items, and "preprov.txt", the ticket as the dialog
// left it (deleted lines out, changed amounts in characters 22 to 29), which the sales screen reads
// back to rebuild the ticket.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/base/dates.h"

namespace depot_provisoire {

inline constexpr const char* fic_depot_provisoire = "preprov.txt";

// Today plus the days of parameter 1953 (the number in its first three characters; blank is 0).
dates::Date echeance(const std::string& parametre_1953, const dates::Date& aujourdhui);

// A ticket line shown as an item: not blank, no "{NO}", not beginning with "-----".
struct LigneDepot {
  int index = 0;           // in the ticket list, from 0
  std::string article;     // characters 1-20
  std::string numero;      // the number after "#Y", "" without one
  std::string nombre;      // the number after "#Q", "" without one
  double prix = 0;         // characters 21-30, sign included
};
std::vector<LigneDepot> lignes_depot(const std::vector<std::string>& ticket);

// The lines of "preprov.txt": every non-blank line of the ticket not deleted, a changed amount
// (text in the amount format) written right-aligned in characters 22 to 29.
std::vector<std::string> lignes_fichier(const std::vector<std::string>& ticket, const std::set<int>& effacees,
                                        const std::map<int, std::string>& prix_changes);

// Writes "preprov.txt" of the program folder whole (under a name of this process, renamed into
// place). False, with a French text in erreur(), when it could not be written.
bool ecrit(const std::vector<std::string>& lignes);
const std::string& erreur();

}  // namespace depot_provisoire
