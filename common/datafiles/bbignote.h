// Unit bbignote, as far as the till's start-up and session preparation need it now: the memo
// files "wdecot61.wdo" (editions), "wbignote.wdo" (article notes) and "w86me186.wdo" (customer
// messages), 2048-byte records. The maintenance step completes the unit with its screens.
#pragma once

#include <cstdint>
#include <string>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"

namespace bbignote {

inline constexpr const char* nom_editions = "wdecot61.wdo";
inline constexpr const char* nom_notes_articles = "wbignote.wdo";
inline constexpr const char* nom_messages_clients = "w86me186.wdo";
inline constexpr const char* nom_compositions = "wdecom65.wdo";

// Opens the editions memo file; a file of 490 records or fewer is given blank records up to
// record 500. False when it cannot be opened or written.
bool ouvre_editions();
recfile::File& fichier_editions();
// Record n of the editions file (opened first when needed); a blank record past the end.
enr_memo_long lit_edition(int n);
bool ecrit_edition(int n, const enr_memo_long& memo);
void ferme_editions();

// Opens the article notes file; without "#INIT#" in record 1 it writes "#INIT#", the date, ":"
// and the time there, and sets the note number (byte 222) of every article to 0.
bool ouvre_notes_articles();
recfile::File& fichier_notes_articles();

// Opens the customer messages file; a file without "#INIT#" gets its record 1.
bool ouvre_messages_clients();
recfile::File& fichier_messages_clients();

// Opens the compositions file of the composed articles (record = the article's composition
// number + 1). False when it cannot be opened.
bool ouvre_compositions();
// Record n of the compositions file (opened first when needed); a blank record past the end.
enr_memo_long lit_composition(int32_t n);

void ferme_fichiers();

}  // namespace bbignote
