// Unit depot_pressing: the dry-cleaning deposits file of a month, "prss" + yymm + ".wdo" in the
// data folder, 384-byte records (enr_journal_ventes_ext). Record 1 is the header: its text the
// creation date "mm-dd-yyyy-hh:mm:ss", its sixth number the count of item records; item k is
// record k + 1. A deposit's items are written in one span under the file's lock, the count last,
// so two posts never share a record and a failed write counts nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/base/recfile.h"
#include "common/datafiles/journal_records.h"

namespace depot_pressing {

constexpr int offset_nombre_depots = 352;

// Full path of the deposits file of deposit number "yymm" + counter.
std::string fichier(const std::string& numero_depot);
// Opens the file (its header written when it holds less than 100 bytes). False, with erreur().
bool ouvre_depot_pressing(recfile::File& f, const std::string& numero_depot);

// The item record of one ticket line for deposit `numero_depot` (today, user, post, customer
// `client` named `nom` with phone `telephone`).
enr_journal_ventes_ext article_depot(const std::string& ligne, const std::string& numero_depot, int32_t client,
                                     const std::string& nom, const std::string& telephone);
// The ticket lines that are items: not blank, no "{NO}", not beginning with "-----".
bool est_article_depot(const std::string& ligne);
// Appends the items after the count under the file's lock, then the raised count. False, with
// erreur(), when the lock or a write failed: the count is then unchanged.
bool enregistre(const std::string& numero_depot, const std::vector<enr_journal_ventes_ext>& articles);

// Immediate cashing: the items re-sold on ticket `ticket` (file, record) get their amount
// marked "+    0.00" once that ticket is validated. `note` keeps one; `encaisse` writes those
// of the ticket just validated whose reference is still on it and forgets the others.
void note_encaissement(int32_t ticket, const std::string& chemin, long enregistrement);
void encaisse(int32_t ticket_valide, const std::vector<std::string>& lignes_ticket);
// The marks waiting, for tests.
size_t encaissements_en_attente();

const std::string& erreur();

}  // namespace depot_pressing
