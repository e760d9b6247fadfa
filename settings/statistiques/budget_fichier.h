// The budget file "W_BUD018.WDO": 192-byte records in the journal line's layout. Record 1 holds
// the count of amount records (offset 118), record 2 the first day of the twelve-month window,
// records 50 to 70 the charge zones, records 101 on the amounts (zone reference and month).
#pragma once

#include <array>
#include <string>

#include "common/base/recfile.h"
#include "common/datafiles/journal_records.h"

namespace budget_fichier {

inline constexpr const char* nom = "W_BUD018.WDO";
inline constexpr int zones = 21;        // records 50 to 70 shown; 50 to 69 edited
inline constexpr int zones_editees = 20;
inline constexpr int premiere_zone = 50;
inline constexpr int premier_montant = 101;

// A zone: name, reference (its identity in the amounts, 15 characters as stored), type ("1" a
// coefficient of the sales excluding VAT) and coefficient.
struct Zone {
  std::string nom;
  std::string reference;
  std::string type;
  float coefficient = 0;
  bool vide() const;
};

using Fenetre = std::array<std::string, 12>;                 // the months' "01-mm-yyyy"
using Matrice = std::array<std::array<std::string, 12>, zones>;  // cell texts by zone then month

// The reference of a zone name: its first 15 characters upper-cased, blanks trimmed.
std::string reference_de(const std::string& nom);
// The first day of the month after "01-mm-yyyy".
std::string mois_suivant(const std::string& premier_jour);

// Opens the file (channel 18 of the settings program); a file of 300 bytes or less gets its 200
// blank records and the zones "Achats", "Loyers" and "Salaires". False, with the French reason.
bool ouvre(recfile::File& f, std::string& erreur);
// The window: record 2's date, "01-01-" and the current year when blank (written back).
Fenetre fenetre(recfile::File& f);
// Record 2 becomes "01-" + "mm-yyyy".
bool choisit_debut(recfile::File& f, const std::string& mois_annee);
std::array<Zone, zones> lit_zones(const recfile::File& f);
// The French report of a count in record 1 that the file cannot hold (below 0, or past its last
// record); empty when the count is sound. A damaged file is read as far as it goes and never
// written by the store.
std::string dommage(const recfile::File& f);
// The stored amounts shown in the matrix (whole numbers); records of other months or
// references are left out, the last of several on one cell wins.
Matrice lit_montants(const recfile::File& f, const Fenetre& fenetre, const std::array<Zone, zones>& z);
// Stores the matrix under the file's lock: the records of the (zone, month) cells of the shown
// months whose `exclu` is false are replaced by the cells other than 0; every other record
// stays. The records are written before the count that publishes them. The lock is awaited at
// most `attente_ms`. False, with the reason.
bool ecrit_montants(recfile::File& f, const Fenetre& fenetre, const std::array<Zone, zones>& z, const Matrice& m,
                    const std::array<bool, 12>& exclu, std::string& erreur, int attente_ms = 10000);
// Writes the 20 edited zones (records 50 to 69), their other fields as read.
bool ecrit_zones(recfile::File& f, const std::array<Zone, zones_editees>& z, std::string& erreur);

}  // namespace budget_fichier
