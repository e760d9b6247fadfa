// Unit historique_clotures: the day closures of a period drawn from the sales journal and its
// extension, read only. Each line of the period counts for its day (first and last ticket
// number, number of lines); the day closure's tag " ~X=SOL" + date (10) + balance + "|" + user
// (2) + time "hh:mm" + "~" on an extension marks the day closed, a later tag of the day
// replacing an earlier one. Closed days come newest first.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace historique_clotures {

// Date, time, first ticket, last ticket, number of lines, balance, user: the grid's cells.
using Rangee = std::array<std::string, 7>;

struct Resultat {
  std::vector<Rangee> rangees;
  std::string erreur;  // French; the journal could not be read whole, no row is given
};

// The closed days from `debut` to `fin` ("dd-mm-yyyy", inclusive) of the data folder's journal.
// `etapes` receives the number of journal lines before the reading, `avance` runs once a line.
// An absent journal has no closure.
Resultat analyse(const std::string& debut, const std::string& fin, const std::function<void(long)>& etapes = {},
                 const std::function<void()>& avance = {});

// The 400 days a remembered period may span at most.
constexpr long jours_max = 400;

}  // namespace historique_clotures
