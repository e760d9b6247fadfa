// Unit fiche_fournisseur: the supplier cards of "W_CAI041.WDO" as the supplier screen edits
// them (fields in and out of the record, creation, deletion, the list of live suppliers) and
// the rows of the supplier's articles against their minimum stock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/datafiles/datafile_records.h"

namespace fiche_fournisseur {

inline constexpr const char* nom_premier = "Fournisseur";

// The fields of the card, trimmed.
struct Champs {
  std::string nom, adresse_1, adresse_2, ville, telephone, telecopie, compte, contact, email, site, notes;
};
Champs lit(const enr_fiche& f);
// The fields into the record: the account number also in zone 235 (15), the contact in 286 (18).
void ecrit(enr_fiche& f, const Champs& c);

// Supplier k (record k + 1), blank when past the end.
enr_fiche fiche(int32_t k);
int32_t nombre();
// Writes supplier k under the file's lock. False when it cannot be written.
bool enregistre(int32_t k, const enr_fiche& f);
// A new supplier named `nom` (cut to 40): its record written before the count that publishes it,
// both under the file's lock; its number, -1 when the file cannot be locked or written.
int32_t cree(std::string_view nom);
// "(NUL)" before the name of supplier k (k above 1). False when it cannot be written.
bool efface(int32_t k);
// The live suppliers: "name post-code-and-town" and their number, sorted on the text.
std::vector<std::pair<std::string, int32_t>> liste();

// One row of the article grid: designation, reference, alpha code, buy price, packing,
// minimum, stock, stock less minimum.
using Ligne = std::vector<std::string>;
// The live articles whose supplier zone, trimmed and in capitals, is the supplier's name so,
// sorted on their designation.
std::vector<Ligne> articles(std::string_view nom_fournisseur);

}  // namespace fiche_fournisseur
