// Unit Module6: the customer file's address zones. Their definitions "W_PADMIN.WDO" of the data
// folder (128-byte entries of the parameter lists layout): record 1 counts the zones in
// `numero_liste`; zone n is defined by the `texte` of record n + 1. The customers' values
// "W_FADMIN.WDO" (`enr_adresse`): the customer whose card link is p has record p + 1.
#pragma once

#include <functional>
#include <map>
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

inline constexpr const char* nom_fiches_adresse = "W_FADMIN.WDO";

// Opens the values file and leaves it open. A new file gets its header: a blank text, no record
// handed out, "#INIT#" with the date, ":", the time in the closing field. A header that lost its
// tag while records follow is rewritten counting them (reported). False when the file cannot be
// opened or written.
bool ouvre_fiches_adresse();
recfile::File& fichier_fiches_adresse();
enr_adresse lit_fiche_adresse(long enregistrement);
bool ecrit_fiche_adresse(long enregistrement, const enr_adresse& e);
void ferme_fiches_adresse();

// A new zone appended under the file's lock: its definition line made by `ligne` from its number,
// written at record number + 1 before the header's count is raised. The new zone's number; 0
// when the file already holds `plafond` zones (nothing written), -1 when it cannot be locked or
// written.
long ajoute_zone(const std::function<std::string(long)>& ligne, long plafond);
// A new values record for customer `proprietaire` (blank text) appended under the file's lock;
// its link (record link + 1), -1 when the file cannot be locked or written.
long ajoute_fiche_adresse(int32_t proprietaire);

// The values text of a customer, both ways. Reading: zone number -> value, in text order, a
// text beginning "{{" or with a control character holding none, a last value without its "{"
// dropped. Writing: "{" + two-digit zone + "}" + trimmed value for each non-blank value of zones
// 1 to 99 ("{" in a value kept as "(", since it would end the value), then "{{"; an entry that would not leave room for the end mark in the 2000
// characters is left out whole, as are the entries after it.
std::map<int, std::string> lit_valeurs(const std::string& texte);
std::string texte_valeurs(const std::map<int, std::string>& valeurs);
inline constexpr int longueur_valeurs = 2000;

// The value of zone `zone` in a customer's zones text: what follows "{" + two digits + "}" up
// to the next "{"; "" when the zone is absent.
std::string valeur_zone(const std::string& texte, int zone);
// The value of zone `zone` for the customer whose card link is `lien` (0 or less: none).
std::string zone_client(int32_t lien, int zone);

}  // namespace Module6
