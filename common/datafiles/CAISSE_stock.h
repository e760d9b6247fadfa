// Unit CAISSE, stock and invoice files: the stock movement journal "W_CAIREC.WDO", the
// multi-stock file "W_MULTS7.WDO" (64-byte enr_mouvement_stock records, count at offset 48 of
// record 1, no "#INIT#" header) and the invoice file of a month "W_FX" + mmyy + ".wdo".
#pragma once

#include <string>
#include <string_view>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"

namespace CAISSE {

inline constexpr const char* nom_receptions = "W_CAIREC.WDO";
inline constexpr const char* nom_multistock = "W_MULTS7.WDO";
// Count of records in record 1 of both stock files.
inline constexpr int offset_nb_mouvements = rec::offset_of(&enr_mouvement_stock::poste_ou_suivant);
// Count of cards in record 1 of a card file (customers, suppliers, invoices).
inline constexpr int offset_nb_fiches = rec::offset_of(&enr_fiche::nb_fiches);

// Open (or reopen) the data folder's file; neither creates content: a new file reads as a
// header of count 0. The callers close them after use.
bool ouvre_receptions();
void ferme_receptions();
recfile::File& fichier_receptions();
bool ouvre_multistock();
void ferme_multistock();
recfile::File& fichier_multistock();

// A movement made on this post now: date, time, station g.num_poste, user
// g.utilisateur_courant; quantity positive for an entry, negative for an exit.
enr_mouvement_stock mouvement_du_poste(std::string_view reference, double quantite, double prix,
                                       std::string_view emplacement = {},
                                       std::string_view motif = {});
// Appends a movement to the journal (opened when needed) under its lock; the movement's number
// (record number - 1), or -1 when the file cannot be written.
long ajoute_mouvement_stock(const enr_mouvement_stock& mouvement);

// "W_FX" + mmyy + ".wdo".
std::string nom_factures_periode(std::string_view mmyy);
// Opens the month's invoice file (mmyy: four digits), gives a file shorter than 1000 bytes its
// header ("#INIT#" + mm-dd-yyyy in the name, count 0) and reads record 1 into g.fiche_facture.
// False for a month that is not four digits or a file that cannot be opened. With `lecture`
// (lists and reports that only read) nothing is created or written: a missing file is left
// missing and closed, g.fiche_facture then blank with a count of 0.
bool ouvre_factures_periode(std::string_view mmyy, bool lecture = false);
void ferme_factures_periode();
// Why the last ouvre_factures_periode failed, in French.
const std::string& erreur_factures_periode();
recfile::File& fichier_factures_periode();

}  // namespace CAISSE
