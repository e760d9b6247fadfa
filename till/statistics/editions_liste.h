// Unit editions_liste: the editions of the article list as they lie in the editions memo file.
// Edition slot s (1 to 50) is record 9 + s of "wdecot61.wdo": "#I#" and the name on 30
// characters at the start of the text, zone i's number on two digits at text character
// 10 x i + 90, the number of zones in `nombre`. Every other character and field stays as read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/datafiles/datafile_records.h"

namespace editions_liste {

inline constexpr int nb_emplacements = 50;
inline constexpr int nb_zones_max = 50;

inline int enregistrement(int emplacement) { return 9 + emplacement; }

// Text characters 4 to 33 as stored (30 characters, blank-padded).
std::string nom_stocke(const enr_memo_long& r);
// A slot whose name characters are blank holds no edition.
bool libre(const enr_memo_long& r);
// The zone numbers of the edition, in column order: `nombre` of them (0 to 50).
std::vector<int> zones(const enr_memo_long& r);

// The name (cut to 30 characters) and the zones written over the record; the rest kept.
void ecrit(enr_memo_long& r, std::string_view nom, const std::vector<int>& zones);
// A new edition: "#I#" and the name, zones 1 and 2.
void cree(enr_memo_long& r, std::string_view nom);
// Back to zones 1 and 2, the name kept.
void reinitialise(enr_memo_long& r);
// "#I#" and blanks, no zone: the slot is free.
void efface(enr_memo_long& r);

}  // namespace editions_liste
