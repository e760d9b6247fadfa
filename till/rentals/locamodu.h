// Unit locamodu: an article's rental file "P_" + trimmed reference + ".wdd" of the data folder
// (256-byte enr_memo_court records; record 1 the header, its Long at 233 the number of rentals,
// rental i at record i + 1). The rental card `locadetail` is a screen of this folder, shown by
// name ("locadetail") with g.texte_travail "LOC" or "RET".
//
// A rental record: key (15) the customer's code; text (200): characters 1-60 the customer's
// name and town, 61-75 the telephone, 76-135 information or deposit, 140-146 the amount, 148
// the state (" " booked, "L" rented out, "R" returned); zone_241: characters 1-5 and 6-10 the
// first and last day as five-digit day numbers, 11-12 a two-digit index; zone_253 the status
// ("A" cancelled); zone_254 CR LF.
#pragma once

#include <cstdint>
#include <string>

#include "common/base/recfile.h"
#include "common/datafiles/mm_ficajo.h"

namespace locamodu {

inline constexpr int offset_nombre_locations = 233;

// Closes and reopens the rental file of article g.article_trouve; an empty file gets its
// header "#INIT#" + date + ":" + time, count 0. False (a French message shown) when the
// reference cannot name a file of the data folder or the file cannot be opened.
bool ouvre_location();
// The open rental file.
recfile::File& fichier_location();
// The index of the rental of the current article (g.article_trouve) whose period covers today
// and whose status is not "A", searching from the last one back; when none, a blank rental of
// today is appended under the file's lock (`ajoutee` then true). -1 when the file cannot be
// opened or written.
int32_t trouve_location_en_cours(bool* ajoutee = nullptr);

// The first and last day of a rental's period (0 when blank).
long premier_jour(const enr_memo_court& location);
long dernier_jour(const enr_memo_court& location);

}  // namespace locamodu
