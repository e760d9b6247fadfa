// Unit locamodu: an article's rental file "P_" + trimmed reference + ".wdd" of the data folder
// (256-byte enr_memo_court records; record 1 the header, its Long at 233 the number of rentals,
// rental i at record i + 1). The rental card `locadetail` is a screen of this folder, shown by
// name ("locadetail") with g.texte_travail "LOC" or "RET".
#pragma once

#include <cstdint>

#include "common/base/recfile.h"

namespace locamodu {

// Closes and reopens the rental file of article g.article_trouve; an empty file gets its
// header "#INIT#" + date + ":" + time, count 0. False (a French message shown) when the
// reference cannot name a file of the data folder or the file cannot be opened.
bool ouvre_location();
// The open rental file.
recfile::File& fichier_location();
// The index of the rental of the current article (g.article_trouve) whose period covers today
// and whose status is not "A", searching from the last one back; when none, a blank rental of
// today is appended under the file's lock. -1 when the file cannot be opened or written.
int32_t trouve_location_en_cours();

}  // namespace locamodu
