// Unit pressing_suivi: the rules of the dry-cleaning follow-up screen, apart from its controls:
// the month-by-month search of the deposit files, what each search matches, the reading of a
// scanned slip code, the line key of a shown item, and the ticket line of a collected item.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/base/dates.h"
#include "common/datafiles/journal_records.h"

namespace pressing_suivi {

// Months searched, the current one included.
constexpr int mois_recherches = 12;

// "yymm" of a month.
std::string periode(int annee, int mois);

struct Recherche {
  enum class Genre { bordereau, nom, client };
  Genre genre = Genre::bordereau;
  long bordereau = 0;    // slip number
  std::string debut;     // beginning of a name or telephone
  int32_t client = 0;    // customer account
};
// Whether item record `e` answers the search: a slip shows its items in deposit and returned,
// a name or account only those in deposit; a removed item never.
bool correspond(const Recherche& r, const enr_journal_ventes_ext& e);

// What the screen did with one item offered to it.
enum class Affichage { montre, deja_vu, plein };
enum class Issue { trouve, rien, trop };
// Walks the deposit files from the month of `depuis` back over mois_recherches months, offering
// each matching item (period, k, record) to `montre`. Stops after the first month that showed a
// line; "trop" when the screen is full (`montre` said "plein", or more than `limite` lines are
// shown after a month).
Issue parcourt(const Recherche& r, const dates::Date& depuis, int limite,
               const std::function<Affichage(const std::string&, long, const enr_journal_ventes_ext&)>& montre,
               const std::function<int()>& lignes_montrees);

// The slip number of a scanned code: the prefix (3 characters) then the number on characters 4
// to 12; a 13-digit code beginning "0" or a 12-digit code is read without that "0" and its last
// (check) digit. -1 when the code does not carry `prefixe`.
long bordereau_scanne(const std::string& code, const std::string& prefixe);

// Key of a shown line: period, family letter, k.
std::string cle_ligne(const std::string& periode, const std::string& famille, long k);
struct Cle {
  std::string periode;
  std::string famille;
  long k = 0;
};
Cle lit_cle(const std::string& cle);

// The ticket line of a collected item, as the till sells it: label, price, family, "#U" price,
// " #Q1", " #R" reference.
std::string ligne_collecte(const std::string& libelle, double prix, const std::string& famille,
                           const std::string& reference);

}  // namespace pressing_suivi
