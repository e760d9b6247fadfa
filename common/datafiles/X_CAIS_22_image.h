// The key index searched in memory: a pass that looks many codes up (the statistics over the
// sales journal) reads "W_caiind.WDO" whole once and searches that image as X_CAIS_22 searches
// the file.
#pragma once

#include <string_view>

#include "common/datafiles/X_CAIS_22.h"

namespace X_CAIS_22 {

// The search of cherche_cle(index, cle) over the whole index file read into memory: the same
// entry and position.
resultat_cle cherche_cle_image(std::string_view image, std::string_view cle);

}  // namespace X_CAIS_22
