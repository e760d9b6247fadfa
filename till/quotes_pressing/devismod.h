// Unit devismod: the quote month files "wdev" + mmyy + ".wdo" (256-byte enr_devis) and the quote
// counter. A quote is a group of entries with the same number: its header E, its footer F and one
// L entry per line; freed entries are kept as X, so a file never shrinks and record 1 counts
// every entry. Whatever reads a count and writes after it (an allocation, a rewrite, a copy) does
// it under the month file's lock, so posts sharing the data folder never lose an entry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "common/datafiles/enr_devis.h"

namespace devismod {

// Parameters: the last quote number given (digits, blank at first), the document names and the
// captions of the three free zones.
inline constexpr int p_dernier_devis = 2365;
inline constexpr int p_nom_document = 2367;
inline constexpr int p_nom_bouton = 2368;
inline constexpr int p_nom_ecrans = 2369;
inline constexpr int p_zone_libre_1 = 2051;

// "mmyy" of a date (0324 for March 2024).
std::string cle_mois(const dates::Date& d);
// "wdev" + mmyy + ".wdo"; this month's when `mois` is no "mmyy" (none chosen yet).
std::string nom_fichier_devis(std::string_view mois);

// Channel 21: the file of g.mois_devis, created empty when missing. False when it cannot be
// opened (erreur() tells).
bool ouvre_fichier_devis();
recfile::File& fichier_devis();
// Channel 121: the current month's file, open while a copy is appended to it.
bool ouvre_fichier_devis_courant();
recfile::File& fichier_devis_courant();

// Takes the next quote number (parameter 2365 plus 1, written back under the parameter file's
// lock) into g.numero_devis. False, nothing taken, when the parameter could not be written.
bool numero_devis_suivant();

// Entries counted in record 1; 0 for a new file.
long nombre_entrees(const recfile::File& f);

// Allocates one blank entry of quote `numero` at the end of the file, under its lock; its index
// (from 1), or 0 when the lock or a write failed.
long alloue_entree(recfile::File& f, int32_t numero);

// Quote `numero` as its E, F and L entries are met in file order (X and blank ones skipped).
struct Devis {
  bool a_entete = false;
  bool a_pied = false;
  enr_devis entete;
  enr_devis pied;
  std::vector<enr_devis> lignes;
};
Devis lit_devis(const recfile::File& f, int32_t numero);

// Rewrites quote `numero` under the file's lock: every entry of that number is first freed (X),
// then `entrees` are written in order into the freed slots, in file order, and into new entries
// at the end once those run out. Each writer gets the slot as it stood (a new one blank) and
// sets what its kind uses. False when the lock or a write failed (erreur() tells).
using Remplit = std::function<void(enr_devis&)>;
bool reecrit_devis(recfile::File& f, int32_t numero, const std::vector<Remplit>& entrees);

// One row of the month list: a row per quote number, in the order the numbers first appear.
struct Rangee {
  std::string date;     // the E entry's date
  std::string numero;   // the E entry's number, left-aligned in 15 characters
  std::string nom;      // the F entry's name line, trimmed
  std::string montant;  // the E entry's total, "0.00", at most 10 characters
};
std::vector<Rangee> liste_mois(const recfile::File& f);

// Appends a copy of quote `source` of `depuis` to `vers` as quote `nouveau`: its E, L and X
// entries in file order, the E entry dated `date`, the footer left out. The scan stops at the
// count found when the copy starts, so a quote copied into its own file is copied once. Both
// files are locked for the span (once when they are the same file). False when a lock or a
// write failed (erreur() tells); the count then publishes only the entries written.
bool copie_devis(const recfile::File& depuis, recfile::File& vers, int32_t source, int32_t nouveau,
                 const std::string& date);

// French text of the last failure.
const std::string& erreur();

}  // namespace devismod
