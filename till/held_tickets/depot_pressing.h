// Unit depot_pressing: the dry-cleaning deposits file of a month, "prss" + yymm + ".wdo" in the
// data folder, 384-byte records (enr_journal_ventes_ext). Record 1 is the header: its text the
// creation date "mm-dd-yyyy-hh:mm:ss", its sixth number the count of item records; item k is
// record k + 1. A deposit's items are written in one span under the file's lock, the count last,
// so two posts never share a record and a failed write counts nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/base/recfile.h"
#include "common/datafiles/journal_records.h"
#include "common/tillservices/attentes_ticket.h"

namespace depot_pressing {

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

// An item read back from its text (each field found by the first occurrence of its tag; empty,
// or 0, when the tag is absent).
struct ArticleDepot {
  std::string date;         // "dd/mm/yyyy" of the recording
  std::string utilisateur;  // characters 18-19
  std::string famille;      // character 24, "A" to "T"
  std::string libelle;      // the 20 characters after "#T"
  double prix = 0;          // the signed amount after the label
  std::string nom, telephone, consignes;  // after "#N", "#P", "#W" up to "|"
  std::string reference;    // the text after "#R" up to "|", trimmed
  std::string date_sortie;  // the 10 characters after "#D"
};
ArticleDepot lit_article(const std::string& texte);

// The text of an item leaving the deposit today: trimmed, " #D" + "dd-mm-yyyy"; its price
// written "+    0.00" when `efface_prix` and the text has "#T". Cut at 332 characters.
std::string texte_sortie(const std::string& texte, bool efface_prix);
// Item k of the month `periode` ("yymm") leaves the deposit: under the file's lock its record is
// read again, given `etat` ("F" returned, "A" removed) and its leaving text, and written back.
// An item already out is left as it is. False, with erreur(), when the file failed.
bool marque_sortie(const std::string& periode, long k, const std::string& etat, bool efface_prix);

// Immediate cashing: the items re-sold on ticket `ticket` (deposit `numero_depot`, record) get
// their amount marked "+    0.00" once that ticket is validated. `note_encaissement` keeps one;
// `encaisse` writes those of the ticket just validated whose reference is still on it; the
// marks of every other ticket wait for their own.
// Each mark waiting is also kept in the post's file "W_pressenc.txt" of the program folder, one
// line "ticket;C or R;yymm;record", so that a ticket given back after a power cut still marks its
// items when paid. Noting answers false, with erreur(), when that file cannot be written: the mark
// still waits in memory for this run.
inline constexpr const char* nom_encaissements = "W_pressenc.txt";
std::string chemin_encaissements();
bool note_encaissement(int32_t ticket, const std::string& numero_depot, long enregistrement);
// A collection handed to the till: once ticket `ticket` is validated with a line of the item's
// reference on it (each collected item takes a line of its own), item k of `periode` is returned
// ("F", leaving date) with its price cleared.
bool note_retour(int32_t ticket, const std::string& periode, long k);
// False, with erreur(), when an item's file could not be locked or written: that item's mark is
// told and forgotten with the ticket's others.
bool encaisse(int32_t ticket_valide, const std::vector<std::string>& lignes_ticket);
// Ticket `ticket` put on hold: its marks leave this post for the held ticket's file in the data
// folder ("W_pressencA" + number + ".txt"), so that the post that recalls it writes them when it
// is paid there. False, with erreur(), when they stay on this post.
bool confie_encaissements(int32_t ticket);
// Ticket `ticket` recalled from hold: the marks of its file join those waiting on this post and
// its file goes. False, with erreur(), when it cannot be read or written.
bool reprend_encaissements_ticket(int32_t ticket);
// Takes back the post's file after a restart: the marks of a ticket the sales journal holds are
// written from that ticket's lines (`lignes_ticket`), those of a ticket open or held wait for its
// payment, the others are forgotten, as `suite` tells; those of a held ticket whose file is in the
// data folder are that file's. A line that cannot be read is told and the file kept beside
// ("W_pressenc.txt.abime"). False, with a French text in `erreur`, when something could not be
// read or written.
bool reprend_encaissements(const attentes_ticket::SuiteTicket& suite,
                           const std::function<std::vector<std::string>(int32_t)>& lignes_ticket, std::string& erreur);
// The marks waiting, for tests; `oublie_encaissements` drops them as a new run starts.
size_t encaissements_en_attente();
void oublie_encaissements();

const std::string& erreur();

}  // namespace depot_pressing
