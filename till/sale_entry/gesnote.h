// Unit gesnote: the notes of recorded tickets, one file per month of the tickets' dates in the
// program folder ("n_no" + mmyy + ".wd9", 512-byte records in the article-extension layout).
// Record 1 holds the count of note records as text in its first 15 bytes; each note record
// holds the ticket's key (15 characters) and the note (450 characters, lines joined by "|").
#pragma once

#include <string>

namespace gesnote {

inline constexpr int longueur_note = 450;

// "n_no" + month + year (2 digits each) of a "dd-mm-yyyy" date + ".wd9".
std::string nom_fichier_notes(const std::string& date);
// The first 6 characters of the date, the number on at least 6 digits, blank-padded to 15.
std::string cle_ticket(const std::string& date, long numero);

// "LIT": g.note_ticket = the stored note of the ticket of g.ligne_journal (its date and number),
// trimmed, "" when none. Any other mode writes g.note_ticket (cut to 450 characters) as that
// ticket's note, appending a record the first time. A file that cannot be opened reads as no
// note and writes nothing.
void lit_ecrit_note(const std::string& mode);

}  // namespace gesnote
