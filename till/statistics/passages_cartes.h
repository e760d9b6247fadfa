// The uses of payment cards of a period, counted by card kind: the sales report's and the ticket
// control lists' summary.
#pragma once

#include <string>
#include <vector>

namespace passages {

struct Passage {
  std::string code;  // the card kind's code, 5 characters
  std::string nom;   // its name in the card-kind file, "" when it has none
  double nombre = 0;
};
// The uses of payment cards between the days `debut` and `fin` ("yyyymmdd", both included) by
// kind, in order of first use; at most 90 kinds.
std::vector<Passage> passages_cartes(const std::string& debut, const std::string& fin);

}  // namespace passages
