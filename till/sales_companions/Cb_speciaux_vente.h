// The till's use of the special-barcode table: the sale of a code that matches an entry.
#pragma once

#include "common/articles/Cb_speciaux.h"

namespace Cb_speciaux {

// The code-analysis step of the table: a code that matches an entry hands that entry, in
// g.texte_travail, to the weighed-goods sale, then cancels the automatic discount when switch
// 202 is on. True when the code was taken.
bool vend_code_special();

}  // namespace Cb_speciaux
