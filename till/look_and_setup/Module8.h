// Unit Module8, as far as the till's code analysis needs it: the credit-note file
// "w_bav145.wdo" of the data folder (256-byte records in the article layout, the number of
// credit notes in the Long at offset 105 of record 1, credit note k in record k + 1).
#pragma once

#include "common/base/recfile.h"

namespace Module8 {

inline constexpr const char* nom_avoirs = "w_bav145.wdo";

// Opens the file again (a missing file starts empty), reads record 1 and sets g.nb_avoirs.
// False when it cannot be opened.
bool ouvre_numeros_avoirs();
recfile::File& fichier_avoirs();

}  // namespace Module8
