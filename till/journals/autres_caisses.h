// Unit autres_caisses: the manual cash movements. A movement in cash is one "SCA" line of the
// sales journal with a blank extension record; a movement of another payment mode is one
// record of "W_CAIC58.WDO" (data folder, channel 58), which the till management reads for the
// balance of each mode. Both are counted appends under the file's lock; a recorded movement
// is never changed.
#pragma once

#include <string>

#include "common/datafiles/journal_records.h"

namespace recfile {
class File;
}

namespace autres_caisses {

inline constexpr const char* nom_mouvements_manuels = "W_CAIC58.WDO";
inline constexpr const char* reference_caisse = " -CAISSE-";
inline constexpr const char* genre_caisse = "SCA";

// One movement: its date "dd-mm-yyyy", time "hh:nn", text (trimmed, cut to 40), signed amount
// and kind ("SCA" in the journal, the mode's code in the manual movements file).
struct Mouvement {
  std::string date;
  std::string heure;
  std::string texte;
  double montant = 0;
  std::string genre;
};

// (Re)opens "W_CAIC58.WDO" on channel 58, creating an empty file when absent.
bool ouvre_mouvements_manuels();
recfile::File& fichier_mouvements_manuels();

// The line of a movement: reference " -CAISSE-", type "T", ticket 0, details "++", numbers 0.
enr_journal_ventes ligne_mouvement(const Mouvement& m);

// Appends the movement to the sales journal with its blank extension record ("#OK#", no seal),
// inside the journal's span; returns its line number, -1 on failure (erreur()).
long ajoute_ligne_caisse(const Mouvement& m);
// Appends the movement to "W_CAIC58.WDO" (a new file gets a blank header); returns its number,
// -1 on failure (erreur()).
long ajoute_mouvement_manuel(const Mouvement& m);

const std::string& erreur();

}  // namespace autres_caisses
