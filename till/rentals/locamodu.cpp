// The rental file of an article. Not built yet: the rentals change writes it.
#include "till/rentals/locamodu.h"

namespace locamodu {

namespace {
recfile::File canal_113;
}

bool ouvre_location() { return false; }
recfile::File& fichier_location() { return canal_113; }
int32_t trouve_location_en_cours() { return -1; }

}  // namespace locamodu
