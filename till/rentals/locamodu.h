// Unit locamodu: an article's rental file "P_" + trimmed reference + ".wdd" of the data folder
// (256-byte enr_memo_court records; record 1 the header, its Long at 233 the number of rentals,
// rental i at record i + 1). The rental card `locadetail` is a screen of this folder, shown by
// name ("locadetail") with g.texte_travail "LOC" or "RET"; the rentals list `locationn` too.
//
// A rental record, by its enr_memo_court fields: `cle` the renter's customer code (15), `texte`
// (200) the zones below, `numero` 0 (the header's is the count), `couleur` the booking's colour
// (red + 256 x green + 65536 x blue), `zone_241` the period: characters 1-5 and 6-10 the first
// and last day as five-digit day numbers, 11-12 the number of days; `zone_253` "A" once erased;
// `zone_254` CR LF. Every append goes through ajoute_location under the file's lock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/tillservices/attentes_ticket.h"

namespace locamodu {

inline constexpr int offset_nombre_locations = rec::offset_of(&enr_memo_court::numero);
inline constexpr int32_t couleur_nouvelle_location = 52479;

// The zones of a rental's text; amounts are written left-justified in g.format_montant.
namespace zone {
inline constexpr sous_champ nom{1, 60};
inline constexpr sous_champ telephone{61, 15};
inline constexpr sous_champ infos{76, 60};
inline constexpr sous_champ montant_location{140, 7};
inline constexpr sous_champ statut_location{148, 1};  // " " booked, "L" rented out, "R" returned
inline constexpr sous_champ date_retour_reelle{150, 10};
inline constexpr sous_champ montant_encaisse{160, 9};
inline constexpr sous_champ prix_jour{170, 9};
}  // namespace zone

// A zone of the rental's text as stored (blanks kept).
std::string lit_zone(const enr_memo_court& location, sous_champ z);
// Puts `valeur`, cut or blank-padded to the zone, into the rental's text.
void ecrit_zone(enr_memo_court& location, sous_champ z, std::string_view valeur);
// The amount at the start of an amount zone (a blank zone reads 0).
double lit_montant(const enr_memo_court& location, sous_champ z);
// The amount in g.format_montant, left-justified in its zone.
void ecrit_montant(enr_memo_court& location, sous_champ z, double montant);

// Closes and reopens the rental file of article g.article_trouve; an empty file gets its
// header "#INIT#" + date + ":" + time, count 0. False (a French message shown) when the
// reference cannot name a file of the data folder or the file cannot be opened.
bool ouvre_location();
// The same for another article, g.article_trouve (the finder's article) kept as it was.
bool ouvre_location_article(int32_t article);
// The open rental file.
recfile::File& fichier_location();

// A blank rental: blank texts and period, colour 0, CR LF at its end.
enr_memo_court location_vierge();
// Appends `location` to the open rental file under its lock (the record, then the count in the
// header) and returns its number n (record n + 1); -1 when the lock or a write failed.
int32_t ajoute_location(const enr_memo_court& location = location_vierge());

// The index of the rental of the current article (g.article_trouve) whose period covers today,
// neither erased ("A") nor returned ("R"), searching from the last one back; when none, a
// one-day rental of today is appended under the same lock (`ajoutee` then true). -1 when the
// file cannot be opened or written.
int32_t trouve_location_en_cours(bool* ajoutee = nullptr);

// The first and last day of a rental's period (0 when blank) and its number of days.
long premier_jour(const enr_memo_court& location);
long dernier_jour(const enr_memo_court& location);
int nombre_jours(const enr_memo_court& location);

// A booking's invoicing waits for its ticket: its amount joins the booking's cashed amount only
// once the ticket is in the sales journal, so a ticket lost before payment leaves it to invoice.
// Once bound to its ticket it is also kept in the post's file "W_facres.txt" of the program
// folder (beside the power-cut journal), so that a ticket given back after a power cut still
// cashes its booking: one line per invoicing, "ticket;article;rang;montant;avant;cle".
struct FacturationReservation {
  int32_t article = 0;  // the article whose rental file holds the booking
  int32_t rang = 0;     // the booking's number (record rang + 1)
  std::string cle;      // its renter's code, as the booking was read
  double montant = 0;   // invoiced now
  int32_t ticket = 0;   // the ticket's number, once the sales screen gave it one
  // The booking's cashed amount read just before this invoicing was added to it; -1 before. A
  // cut after the booking was written is then told apart from one before.
  double avant = -1;
  bool sur_disque = false;  // in the post's file as it stands
};
inline constexpr const char* nom_facturations = "W_facres.txt";
// The file's path in the program folder.
std::string chemin_facturations();
// The invoicings waiting, each for its own ticket (a held ticket keeps its own).
std::vector<FacturationReservation>& facturations_en_attente();
// An invoicing handed to the sales screen; one not bound to a ticket yet is replaced.
void attend_ticket(const FacturationReservation& facturation);
// Binds the invoicing just handed over to the ticket the sales screen numbered and writes it to
// the post's file. False, with a French text in `erreur`, when the file cannot be written: the
// invoicing still waits in memory for this run.
bool lie_ticket(int32_t ticket, std::string& erreur);
void lie_ticket(int32_t ticket);  // the same, its failure shown
// The invoicings of ticket `ticket` added to their bookings' cashed amounts under the rental
// file's lock, then forgotten; true with nothing done when none waits for that ticket. False,
// with a French text in `erreur`, when a booking cannot be read back or written (it waits on).
bool encaisse_facturation(int32_t ticket, std::string& erreur);

// Ticket `ticket` put on hold: its invoicings leave this post for the held ticket's file in the
// data folder ("W_facresA" + number + ".txt"), so that the post that recalls it cashes them when
// it is paid there. False, with a French text in `erreur`, when they stay on this post.
bool confie_facturations(int32_t ticket, std::string& erreur);
// Ticket `ticket` recalled from hold: the invoicings of its file join those waiting on this post
// and its file goes. False, with a French text in `erreur`, when it cannot be read or written.
bool reprend_facturations_ticket(int32_t ticket, std::string& erreur);

// What becomes of an invoicing at the power-cut check (the dry-cleaning marks share it).
using attentes_ticket::Suite;
// Takes back the post's file after a restart: each invoicing found joins those waiting, then is
// cashed, kept for its ticket or forgotten as `suite` tells. A line that cannot be read is told
// and the file kept beside ("W_facres.txt.abime") before the file is written again. False, with
// a French text in `erreur`, when something could not be read, cashed or written.
bool reprend_facturations(const std::function<Suite(int32_t)>& suite, std::string& erreur);

}  // namespace locamodu
