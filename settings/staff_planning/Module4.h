// Unit Module4: the staff file "W_CAI059.WDO" of the data folder (card records), one record
// per operator: employee k is record k + 1, its name a copy of operator k's.
#pragma once

#include "common/base/recfile.h"

namespace Module4 {

// Opens the staff file as file 59; when record 1 does not hold 20 at offset 254, writes the
// header and the twenty blank staff records. False, with geperso0::erreur(), on a failure.
bool ouvre_fichier_personnel();
recfile::File& fichier_personnel();

}  // namespace Module4
