// The article picker's lists: which articles each mode, the keyword search and the
// multi-criteria search take, and the lines they show. Reads the article file, its companion,
// the notes and the consignment file; writes only parameter 1994 (the multi-criteria options).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "common/framework/liste_tactile.h"

namespace listes_articles {

// A line of a list and its tag: the article's number n (record n + 1), or 1000000 + n for
// consignment article n.
using Ligne = liste_tactile::Ligne;
inline constexpr int32_t base_depot = 1000000;

// The article count of record 1 of the article file (kept in g.nb_articles by the picker).
int32_t nombre_articles();

// The normal list: neither deleted nor, with switch 58, unavailable; of family `lettre` when it
// is not empty (a composed article by the first character of its packing zone); no composed
// article when `sans_composes`; no gift voucher ("99...") while switch 23 is off.
std::vector<Ligne> liste_normale(const std::string& lettre, bool sans_composes);
// The rental articles (unit "location") and the admission tickets ("#BILLET#" in criterion 5).
std::vector<Ligne> liste_location();
std::vector<Ligne> liste_billets();
// The consignment articles not deleted whose lower-cased name holds `mot` ("" takes all):
// name, " (", reference, ")".
std::vector<Ligne> liste_depots(const std::string& mot = "");
// The articles whose lower-cased name (40 characters) and alphanumeric reference hold `mot`
// (already lower case): name, " (", alphanumeric reference, ")". No family or voucher rule.
std::vector<Ligne> recherche_mot_cle(const std::string& mot, bool sans_composes);

// The seven options of the multi-criteria search: alphanumeric reference, criteria, note
// details, supplier, unit, packing, notepad.
using Options = std::array<bool, 7>;
// Parameter 1994 ("#" then "1"/"0" for options 0 to 6); a record that does not begin with "#"
// becomes "#111111111111111111" and is written back.
Options lit_options();
// Writes options 0 to 6 at characters 2 to 8 of parameter 1994, the rest as stored.
bool sauve_options(const Options& o);

// Up to 10 keywords of the box, upper case; runs of blanks separate like one; an empty box gives
// one empty keyword.
std::vector<std::string> mots_cles(const std::string& saisie);
// The text searched for one article: its 40-character name, then for each option on one blank
// and its zone (options 4 and 5 one more blank after), upper case and trimmed.
std::string texte_multicritere(const enr_article& a, const enr_article_ext& e, const std::string& note,
                               const Options& o);
// The articles (not deleted, not unavailable with switch 58, no composed article when
// `sans_composes`) whose text holds every keyword.
std::vector<Ligne> recherche_multicritere(const std::vector<std::string>& mots, const Options& o, bool sans_composes);

}  // namespace listes_articles
