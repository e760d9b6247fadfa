// Unit pertes: the stock exits of a period as the losses analysis form149 lists them, and the
// text of its receipt for the till's waiting prints.
#pragma once

#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"

namespace pertes {

inline constexpr const char* toutes = "Toutes Sorties";

// The exits (quantity below 0) of the movements, movement i being mouvements[i - 1], dated from
// key `debut` to key `fin` ("yyyymmdd", both included), of reason `raison` (10 characters,
// case counted; "" or "Toutes Sorties" for every reason). Their numbers, by date, then by the
// text of the number within a day (12 before 9).
std::vector<long> sorties(const std::vector<enr_mouvement_stock>& mouvements, const std::string& debut,
                          const std::string& fin, const std::string& raison);

// One row of the ticket: its date, designation and quantity as the grid shows them.
struct LigneTicket {
  std::string date;
  std::string designation;
  std::string quantite;
};
// The receipt's lines, without their line ends.
std::vector<std::string> ticket(const std::string& raison, const std::string& debut, const std::string& fin,
                                const std::vector<LigneTicket>& lignes, const std::string& total_quantite,
                                const std::string& total_valeur);
// "Rebus-" + the end date + ".wtt".
std::string nom_ticket(const std::string& fin);

}  // namespace pertes
