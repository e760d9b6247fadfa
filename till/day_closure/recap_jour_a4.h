// Unit recap_jour_a4: the A4 landscape recap of one day of the sales journal, printed from the
// sales screen. One line per ticket (number, total, payment code, amount per family A to T),
// then the totals, the share of turnover, the rate and the tax per family, the totals per
// payment code, the credits granted and settled, and the tax collected per distinct rate. It
// only reads: no file is written, no setting changed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/documents/rapport_outils.h"

namespace recap_jour_a4 {

// One printed ticket line.
struct LigneTicket {
  int32_t numero = 0;
  double total = 0;
  std::string code;  // payment code of the total record, 3 characters
  std::array<double, 20> familles{};
};

// What the day adds up to.
struct Cumuls {
  std::array<double, 20> familles{};
  double total = 0;
  rapport::Reglements reglements;
  double credits_regles = 0;
};

// Reads lines 1 to the journal's count (the open journal) and adds up the tickets of `date`
// ("dd-mm-yyyy"). A ticket starts on a line of that date with a label and ends at its first
// total record; the total records right after it with its number belong to it and add
// nothing; a ticket cut off by the end of the journal adds nothing. The difference of more than
// 0.01 between a total and its lines goes to family A (not for a cash movement "SCA"); credit
// settlements "(Regl:CREDIT:" count in the credits settled; "SCA" tickets feed no payment slot
// and print no line. `ligne` gets each ticket to print, `avance` each record read.
Cumuls parcourt(const std::string& date, const std::function<void(const LigneTicket&)>& ligne,
                const std::function<void()>& avance = {});

// The recap of `date` on the A4 printer role (the current printer when the role is unset),
// landscape; the invoice printer role is current again at the end, in portrait. False, with a
// French reason in `erreur`, when the journal cannot be read or the document was not printed.
bool imprime(const std::string& date, std::string& erreur);

}  // namespace recap_jour_a4
