// Unit ges_ress: the network stations table "W_NUP091.WDO" of the data folder (enr_fiche
// records of 1024 bytes): record 1 the server, record n + 1 station n (1 to 16). The table is
// created on first use by whichever caller opens it first and stays open for the caller.
#pragma once

#include <optional>
#include <string>

#include "common/datafiles/datafile_records.h"

namespace ges_ress {

inline constexpr const char* nom_postes_reseau = "W_NUP091.WDO";
inline constexpr int nombre_postes = 16;
// Fields of a station record beyond the names of enr_fiche: the 30 flags live in zone_06,
// "connected" in telephone, the note in zone_compte, the value 9 in etat.
inline constexpr int valeur_etat = 9;

// Opens the data folder's table (closing a table opened before); when record 1 counts 0
// stations or less, initialises the server record and the 16 stations. False, with
// erreur(), when the file cannot be opened or initialised.
bool ouvre_postes_reseau();
void ferme_postes_reseau();
bool postes_ouverts();
const std::string& erreur();

// Record of station n (0: the server record) of the open table; an empty record when it is
// not open.
enr_fiche lit_poste(int n);
bool ecrit_poste(int n, const enr_fiche& fiche);

// The station count of record 1 of another folder's table (native folder ending in "/"),
// read without creating anything: 0 when the folder has no table, nothing when the folder or
// its table cannot be read.
std::optional<int> compte_postes_dossier(const std::string& dossier);

// The 48-character station text of "NUM_POSTE": n on two digits, " : ", the name on 20,
// " - ", the description on 20.
std::string texte_poste(int n, const enr_fiche& fiche);

// A running post holds the lock "W_PST" + n on two digits + ".lck" of the data folder for its
// station n, its computer and program folder written in it, so that two posts never run with one
// number. False when another post holds it: `autre` then names that post.
bool prend_numero_poste(int n, std::string& autre);
// True while a post runs with station n on the data folder `dossier` (native, ending in "/").
bool numero_en_service(const std::string& dossier, int n);
// The same, unless that post is this program (its prend_numero_poste took it): a number this
// post may keep or take.
bool numero_pris_ailleurs(const std::string& dossier, int n);

}  // namespace ges_ress
