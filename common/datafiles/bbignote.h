// Unit bbignote: the four memo files of the data folder, 2048-byte records (enr_memo_long), each
// opened (and made ready when needed) by its opener just before use: "wdecom65.wdo"
// (compositions), "wbignote.wdo" (article notes), "wdecot61.wdo" (editions, no header) and
// "w86me186.wdo" (customer messages). A counted file's header is "#INIT#" + the date ("mm-dd-yyyy")
// and ":" + the time in `texte`, its count in `nombre`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// The dry-cleaning slip of editions record 71 as the till's first run and the settings program
// write it when it is not set: "#I#" and 14 template lines, each ended by CR LF, 50 mm wide, one
// copy (the first character of the closing field).
inline constexpr int fiche_modele_pressing = 71;
inline constexpr int32_t largeur_modele_pressing = 50;
inline constexpr const char* exemplaires_modele_pressing = "1";
inline std::string modele_depot_pressing() {
  std::string t;
  for (const char* l : {"#I#{CADRE:900}", "{GRAON}", "{TAILL:16}", "N°:", "{NUMRO}", "{SAUTL}", "{TAILL:12}",
                        "Date : ", "{DATEJ}", "{SAUTL}", " Borderau: ", "{BORDE}", "{SAUTL}", "{CONSI}"})
    t += std::string(l) + "\r\n";
  return t;
}

// Opens the article notes file. Without its header, a file holding no note gets it and every
// article's note number (byte 222) goes to 0; a file holding notes gets it back with every record
// present counted (reported), the articles untouched.
bool ouvre_notes_articles();
recfile::File& fichier_notes_articles();

// Opens the customer messages file; while it holds no more than its header it gets the header
// "#INIT#" + date and one blank message per customer (g.nb_fiches_clients set).
bool ouvre_messages_clients();
recfile::File& fichier_messages_clients();

// Opens the compositions file of the composed articles (record = the article's composition
// number + 1); a file without its header gets it as the notes file does, no article read. False
// when it cannot be opened or written.
bool ouvre_compositions();
// Record n of the compositions file (opened first when needed); a blank record past the end.
enr_memo_long lit_composition(int32_t n);
// Writes record n (above 1) of the compositions file, opened first when needed.
bool ecrit_composition(int32_t n, const enr_memo_long& memo);
// Hands out the next composition number k under the file's lock: the count of record 1 raised,
// record k + 1 written with `reference` as its key, a blank text and both numbers 0. -1 when the
// file cannot be opened, locked or written.
int32_t nouvelle_composition(std::string_view reference);

void ferme_fichiers();

}  // namespace bbignote
