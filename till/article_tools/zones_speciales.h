// The special zones typed with sold lines (guarantee, serial number...), kept in the line annex as
// "{C" + zone digit + "}=" + value for each zone, then "{}}}". The search walks the sales journal
// once and lists the sold lines whose annex text holds a criterion, each with the ticket's total
// line; a match shows the zones, the ticket's note and its customer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/datafiles/journal_records.h"

namespace zones_speciales {

// Room of the match list: entries 1 to 2000 of g.colonnes_impression.
inline constexpr int nombre_maxi = 2000;

// The values that a zone text gives zones 1 to 5 (index 0 unused); a zone the text does not name
// has none. The text is read up to the first "{}}}"; a value runs up to the next "{".
std::array<std::optional<std::string>, 6> valeurs(std::string_view texte);

// Searches the lines of the data folder's journal (the total lines left aside) whose annex text,
// in lower case, holds the criterion trimmed and in lower case. Each match goes into
// g.colonnes_impression from entry 1: the line's index on 8 digits, ":", the index of the
// ticket's total line on 8 digits (the first "T" line after it; 0 when none follows), "::" and
// the annex text trimmed. Stops at nombre_maxi matches. Sets
// g.compteur_travail to the count and g.entier_travail to 1 (0 when nothing matched); an empty
// criterion searches nothing.
int recherche(std::string_view critere);

// Line i of the data folder's journal (record i + 1); a blank line when the journal cannot be
// read or has no such line.
enr_journal_ventes ligne_journal(long i);

// The note of the ticket of a total line, sought only when its details hold "§"; "" otherwise.
std::string note_ticket(const enr_journal_ventes& total);
// The customer of the ticket of a total line: the card whose number its quantity holds, else the
// invoice of the month made for that ticket (searched from the last); name and address lines,
// trimmed, joined by CR LF. "" when there is none.
std::string client_ticket(const enr_journal_ventes& total);

}  // namespace zones_speciales
