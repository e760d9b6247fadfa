// Unit modures, as far as the remote tills file goes: "w_posd86.wdo" of the data folder
// (enr_article_ext records of 512 bytes), record 1 "#INIT#" and its date, records 2 to 100 the
// remote tills D01 to D99 (their folder in the 450-character zone, the read flag and the name
// in the 47-character zone). Created blank on first use and left open for the caller.
#pragma once

#include <string>

#include "common/datafiles/datafile_records.h"

namespace modures {

inline constexpr const char* nom_postes_moniteur = "w_posd86.wdo";
inline constexpr int nombre_caisses_distantes = 99;

// Opens the file (closing it first); when record 1 does not start with "#INIT#", writes
// record 1 and the 99 blank entries. False when it cannot be opened or written.
bool ouvre_postes_moniteur();
void ferme_postes_moniteur();
// Remote till k (1 to 99) of the open file.
enr_article_ext lit_caisse_distante(int k);

}  // namespace modures
