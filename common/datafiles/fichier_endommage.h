// Damaged data files: a file that is not a whole number of records is reported in French, copied
// beside itself and kept as it is; nothing is rebuilt on a guess.
#pragma once

#include <string>

#include "common/base/recfile.h"
#include "common/stores/reparation.h"

namespace fichier_endommage {

// The copy beside a damaged file (common/stores/reparation.h): one per content.
using reparation::copie_a_cote;

// Why the open file `f` is not a whole number of records; "" when it is.
std::string taille_non_entiere(const recfile::File& f);
// The French report of a damaged file: `nom`, the `raison`, the copy made beside it (made here)
// and what the program does about it (`consequence`).
std::string constat(const std::string& chemin, const std::string& nom, const std::string& raison,
                    const std::string& consequence);

// True when the open file `f` holds a whole number of records. Otherwise it is reported once
// (for this size) under `nom`, with what `consequence` says the program does, and copied beside.
bool verifie_entier(const recfile::File& f, const std::string& nom, const std::string& consequence);
// Reports the open file `f` once (for this size and reason) under `nom`, copied beside.
void signale_une_fois(const recfile::File& f, const std::string& nom, const std::string& raison,
                      const std::string& consequence);
// Why the count `compte` of a header record 1 cannot be the open file's: past its last record, or
// none (0 or less) before records that are there; "" when it can.
std::string compte_impossible(const recfile::File& f, long compte);

// Opens `f` on the file at `chemin` (records of `longueur` bytes) that holds what the shop is owed
// or owes (vouchers, cards, credit notes, coupons, stock): made at its first use with a blank
// record 1, in one step, it is never found without that record. Found so (emptied beside a sales
// journal with lines, cut short), it is damaged: told once with its copy and refused, never made
// anew empty, which would lose what it held. False when it is so or cannot be opened (f.error()
// tells the second).
bool ouvre_avec_entete(recfile::File& f, const std::string& chemin, int longueur);

}  // namespace fichier_endommage
