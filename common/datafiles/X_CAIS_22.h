// Unit X_CAIS_22: the key index "W_caiind.WDO", which turns a typed or scanned code into an
// article, a customer card or code, a consignment article or a user badge. A sorted part searched
// by bisection, then a tail of entries appended since the last re-indexing, searched from the
// newest back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"

namespace X_CAIS_22 {

inline constexpr const char* nom_index = "W_caiind.WDO";
// Header of the index: number of entries N at 16, number of sorted entries S at 20.
inline constexpr int offset_nb_entrees = rec::offset_of(&enr_index_cle::numero);
inline constexpr int offset_nb_triees = rec::offset_of(&enr_index_cle::type);

// Kinds of entries.
inline constexpr int32_t type_article = 0;
inline constexpr int32_t type_carte_client = 1;
inline constexpr int32_t type_article_depot = 2;
inline constexpr int32_t type_code_client = 3;
inline constexpr int32_t type_badge_utilisateur = 6;
inline constexpr int32_t type_carte_retiree = -99;

// Parameter 2020: "#NOU1#" once the index was built; blank, the next start rebuilds it.
inline constexpr int parametre_index_construit = 2020;

// Opens (or reopens) the data folder's index for the rest of the run.
bool ouvre_index();
void ferme_index();
// The open index; opened on first use.
recfile::File& fichier_index();

// A key as the index holds it: trimmed, blank-padded, cut to 16 characters, upper case.
std::string cle_normalisee(std::string_view cle);
// Order of the sorted part: upper-case Windows-1252 bytes of two 16-character keys (< 0, 0, > 0).
// The re-indexing sorts with it.
int compare_cles(std::string_view cle_a, std::string_view cle_b);

struct resultat_cle {
  int32_t numero = -1;       // record number of the entry found, -1 when absent
  long position = 0;         // entry i found (record i + 1), 0 when absent
  enr_index_cle entree;      // the entry found, or the entry read last
};

// The search over an open index file.
resultat_cle cherche_cle(const recfile::File& index, std::string_view cle);
// The search over the program's index: leaves the entry in g.fiche_index and its position in
// g.position_cle; returns the record number or -1.
int32_t cherche_cle(std::string_view cle);

}  // namespace X_CAIS_22
