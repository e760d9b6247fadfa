// Unit reparations_expert: the file work of the expert menu's repairs, without dialogs: the
// regularisation closure's search, the customer balance freeze, the consignment archiving, the
// deletion of never-moved articles and the clearing of the quantities forced on quick keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/base/recfile.h"

namespace reparations_expert {

// ---- Regularisation closure

// The last ticket-total line ("T") of day `date` ("dd-mm-yyyy"), from the last line down to line
// 2, and the first one of that day in `premiere`; 0 when the day has none. -1, with `erreur`,
// when the journal cannot be opened.
long derniere_ligne_total(const std::string& date, long& premiere, std::string& erreur);
// True when the extension text of line k holds a closure tag "~X=SOL".
bool ligne_cloturee(long k);

// ---- Closure-date check

struct DerniereCloture {
  std::string date;   // "dd-mm-yyyy" of the latest mark standing on a line of its own day; "" when none
  std::string texte;  // its closure text: from the mark's date to its closing "~"
  double solde = 0;   // the number after the date
  long desactivees = 0;
};
// Under the journal's lock, every ticket-total line whose extension holds "~X=SOL": a mark whose
// date is not the line's own is disabled in place ("~E=SOL", outside the line's seal), the latest
// other one is kept. `avance` runs once per line. False, with `erreur`, when the journal could
// not be locked or a record written.
bool verifie_marques(const std::function<void()>& avance, DerniereCloture& resultat, std::string& erreur);

// ---- Journal coherence

inline constexpr const char* nom_rapport_coherence = "Verifcor.txt";
// Inside the journal's span, two passes over its lines: every line of a ticket takes the date of
// the ticket's first line and a total line of blank kind takes characters 31-33 of its text (pass
// 1); of two total lines in a row, not "SCA", of one date, amount and ticket, the first is
// neutralised (pass 2). Each change goes through the reseal of sealed fields (one event a line); a
// line whose seal does not check is left and reported. The report "Verifcor.txt" of the program
// folder (Windows-1252, CR LF) is written anew. `avance` runs twice per line. The lines changed;
// -1, with `erreur`, when the journal could not be locked or the report written.
long verifie_coherence(const std::function<void()>& avance, std::string& erreur);

// ---- Customer balance freeze

// Every customer (1 to the count, deleted ones included), each in one locked change of its card:
// the freeze date `date`, the frozen amount the negated balance owed in the amount format (blank
// for a blank balance), the balance owed blank. The customers frozen; -1, with `erreur`, when the
// file cannot be opened or a card written.
long fige_clients(const std::string& date, std::string& erreur);
// The frozen amount of a balance owed as the card keeps it (characters 1-10 of its account figures).
std::string montant_fige(const std::string& solde_du);

// ---- Customer barcodes

// The serial of a "886000" barcode (characters 7 to 12 read as a number), 0 for any other code.
long serie_886(const std::string& code_barre);
// Every customer (deleted ones too) whose barcode is blank gets the "886000" code of the next
// serial above the highest in use, followed by two blanks, each in one locked change of its card
// (a barcode written meanwhile by another post is kept). The barcodes given; -1 when the file
// cannot be opened or a card written.
long attribue_codes_barres(std::string& erreur);

// ---- Customer file restructuring

inline constexpr const char* nom_copie_clients = "W_CAI038.ZZZ";
inline constexpr const char* nom_copie_journal = "W_CAI028.ZZZ";
// A live customer: its trimmed name is not blank and does not begin with "(NUL)".
bool client_vivant(const std::string& nom);
// Under the locks of the customer file, the journal and the customer messages: both files copied
// whole to their ".ZZZ" copies first; the live customers then numbered again from 1 in file
// order, each with the code of its number ("0001"...) and, when its barcode is blank or of the
// "887000" series, the "886000" code of its number (the next serial above the highest in use
// when another customer holds that one); the customer fields of the ticket-total lines (outside
// their seals) renamed in place, a dropped customer's number becoming 0; the messages moved with
// their customers; the customer file rewritten and cut after its live customers. `etape`
// receives each step's text. The customers kept; -1, with `erreur`, when a lock, a copy or a
// write failed (nothing is changed when the copies could not be made).
long restructure_clients(const std::function<void(const std::string&)>& etape, std::string& erreur);

// ---- Consignment archiving

inline constexpr const char* nom_archive_depot = "w_ep74oo_arc.wdo";
inline constexpr const char* nom_ancien_depot = "w_ep74oo_anc.wdo";
// The items of the consignment file settled strictly before the day of key `cle` ("yyyymmdd"),
// and the count of items in `total`.
long compte_depot_a_archiver(const std::string& cle, long& total);
// Under the consignment file's lock: the file copied whole to "w_ep74oo_anc.wdo", the items
// settled before `cle` appended to "w_ep74oo_arc.wdo" (under its lock, the count last), then the
// other items and the header (its count set to them) written over the consignment file, cut after
// them. The items archived; -1, with `erreur`, when the lock, the copy or a write failed.
long archive_depot(const std::string& cle, std::string& erreur);

// ---- Never-moved articles

// True for the till's own cards ("000000001" and "8888880000004" to "8888880000006"), which stay.
bool article_de_base(const std::string& reference);
// Under the locks of the article file and its companion: the articles whose stock, entries or
// exits is not 0 (and the till's own cards) moved down in their order with their companions, the
// count set to them, the records past it marked "(NUL)". `avance` runs once per record read. The
// articles dropped; -1, with `erreur`, when a lock or a write failed.
long supprime_articles_inutiles(const std::function<void()>& avance, std::string& erreur);

// ---- Stock recalculation

// A stock movement or a sold line with a quantity, as the recalculations read them.
struct MouvementRecalcul {
  std::string reference;  // 15 characters as stored
  std::string date;
  std::string cle;        // "yyyymmdd"
  double quantite = 0;
};
// Records 2 to n + 1 of `f` whose quantity is not 0, in file order: movements of "W_CAIREC.WDO",
// or lines of the sales journal.
std::vector<MouvementRecalcul> lit_mouvements_recalcul(recfile::File& f, long n);
std::vector<MouvementRecalcul> lit_ventes_recalcul(recfile::File& f, long n);
// The stock movements and the sold journal lines, read as the recount reads them. False, with
// `erreur`, when a journal cannot be opened.
bool lit_historique_stock(std::vector<MouvementRecalcul>& mouvements, std::vector<MouvementRecalcul>& ventes,
                          std::string& erreur);
// What the recount adds to an inventory quantity of `reference` dated by key `cle`: its
// movements from that day on, less its sold quantities of those days.
double variation_depuis(const std::string& reference, const std::string& cle,
                        const std::vector<MouvementRecalcul>& mouvements, const std::vector<MouvementRecalcul>& ventes);

// Why no recount may run now: "" when no post of the shop (this one included) has a ticket open
// and no ticket is held nor table parked in the data folder, else the French refusal naming them.
// A ticket's lines have left its cards' stock before the journal holds them, so a recount then
// would give their quantity back.
std::string refus_recalcul();
// Every article's stock, cumulative entries and exits and its last entry and exit dates, rebuilt
// from its inventory (quantity and date of the free text), the stock movements and the sold
// lines of the journal; with `depuis_debut` (switch 164) the entries and exits count every
// movement and sale, otherwise those from the inventory day on. Refused (refus_recalcul) while a
// ticket is open. The journals and the cards are read together under the article file's lock;
// then each card, re-read under that lock, moves by the difference between what the recount
// found and the card as read, so that a sale made meanwhile on another post stays taken off
// (a date changed meanwhile stays too). `avance` runs once per article. The articles rewritten;
// -1, with `erreur`, when a ticket is open, a file cannot be opened or an article written.
long recalcule_stocks(bool depuis_debut, const std::function<void()>& avance, std::string& erreur);

// ---- Forced quantities of the quick keys

// Every family quick-key file of the data folder ("w_cai*.wdo" whose lower-case name holds
// "48.wdo") whose record 1 starts "#INIT#": the forced quantity of keys 1 to 200 set to 0, under
// the file's lock. The files cleared.
int efface_forcages();

}  // namespace reparations_expert
