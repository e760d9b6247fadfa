// Unit vue_ticket: a recorded ticket rebuilt from the sales journal as it prints on the receipt,
// for the ticket viewer `ticv`: the frame with its date and number, the ticket's lines, the
// total and one line per payment. The list screens add their own address lines around it.
#pragma once

#include <string>
#include <vector>

struct enr_journal_ventes;

namespace vue_ticket {

// The ticket's first line: from its total line `derniere`, back over the lines of the same date
// and number (line 1 included when it matches). Reads the journal open on channel 8.
long premiere_ligne(long derniere);
// 31 "-", "Date : " + date + "      N° " + number on five digits, 31 "-".
std::vector<std::string> entete(const enr_journal_ventes& total);
// Lines `premiere` to `derniere` - 1 (their first 32 characters), then the total's rule, its
// first 30 characters, an empty line and its payments (lignes_reglement). Leaves the total line
// in g.ligne_journal.
std::vector<std::string> corps(long premiere, long derniere);
// One line per payment of g.ligne_journal: the amount in the amount format right-aligned on 10
// characters, " règlés par " and the payment code.
std::vector<std::string> lignes_reglement();
// Shows `lignes` in the ticket viewer, each after the receipt's left margin.
void montre(const std::vector<std::string>& lignes);

}  // namespace vue_ticket
