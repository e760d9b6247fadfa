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

// The expert menu's erasures that take the money and stock files away, as the event journal
// holds them: the purge of the till (all of them), the reset of the stocks and the erasure of the
// articles (the two stock files).
inline constexpr const char* evenement_purge_caisse = "M9Purge de la caisse";
inline constexpr const char* evenement_raz_stocks = "M9Réinitialisation des stocks Articles";
inline constexpr const char* evenement_effacement_articles = "M9Effacement des fiches articles";
// The event that ouvre_avec_entete writes once it has made the money or stock file `nom`.
std::string evenement_creation(const std::string& nom);
// Why the money or stock file `nom` of the data folder, found absent beside a sales journal of
// `lignes` lines, is lost rather than new: the event journal notes its making after the last
// erasure that takes it away. "" when it is new (never made, or made by a version that noted
// nothing), or when the journal has no sales.
std::string absence_perte(const std::string& nom, long lignes);

// Opens `f` on the file at `chemin` (records of `longueur` bytes) that holds what the shop is owed
// or owes (vouchers, cards, credit notes, coupons, stock): made at its first use with a blank
// record 1, in one step, it is never found without that record, and its making is written to the
// event journal. Found so (emptied beside a sales journal with lines, cut short), or absent once
// its making is noted (absence_perte), it is damaged: told once with its copy and refused, never
// made anew empty, which would lose what it held; the screens that need it refuse until it is
// restored. False when it is so or cannot be opened (f.error() tells the second).
bool ouvre_avec_entete(recfile::File& f, const std::string& chemin, int longueur);

}  // namespace fichier_endommage
