// Unit Module6, as far as the base set-up needs it now: the customer file's address zones
// "W_PADMIN.WDO" of the data folder (128-byte entries of the parameter lists layout). Record 1
// counts the zones in `numero_liste`; zone n is defined by the `texte` of record n + 1. The
// customer accounts step completes the unit.
#pragma once

#include <string>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"

namespace Module6 {

inline constexpr const char* nom_zones_adresse = "W_PADMIN.WDO";
// The zone a new file starts with: the customer card's e-mail field.
inline constexpr const char* zone_defaut = "  0022403384T044010                      E-Mail";

// Opens the file and leaves it open. A new file gets its header ("#INIT#", the date, ":", the
// time; 1 zone) and the default zone; a header that lost its tag is rewritten and the zones are
// kept (reported). False when the file cannot be opened or written.
bool ouvre_zones_adresse();
recfile::File& fichier_zones_adresse();
enr_liste_parametres lit_zone(long enregistrement);
bool ecrit_zone(long enregistrement, const enr_liste_parametres& e);
void ferme_zones_adresse();

}  // namespace Module6
