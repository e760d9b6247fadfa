// Unit secoupure: the power-cut journal "W_seco99se.wdo" of the post's program folder, one
// header entry ("E") and one entry per line ("L") of each ticket, so that a ticket cut short can
// be rebuilt at the next opening of the sales screen. Each entry carries its ticket's status:
// " " open, "A" held, "V" validated. Record 1 holds the number of entries in its first 5
// characters; entries lie in records 2 to n + 1. A line entry carries its rank on the ticket and the
// ticket's total with it in the spare zone, so that a restart tells the lines a full disk kept out;
// a ticket's header entry takes them there, in place, for the last line rung when that line's own
// entry could not be written; entries of earlier versions leave both blank.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/rec.h"

struct enr_coupure : rec::Record<enr_coupure, 256> {
  std::string ticket;  // "00042"; "-----" once freed by the compaction
  std::string type;    // "E" header, "L" line
  std::string etat;    // " " open, "A" held, "V" validated
  std::string texte;   // cut at 220 characters
  std::string rang;    // "L": the line's rank on its ticket ("00007"); "E": the lines rung, noted when the
                       // last one could not be written; blanks otherwise or before
  std::string cumul;   // "L": the ticket's total with this line, amount format, right-aligned
  std::string reserve; // blanks
  std::string fin;     // CR LF
  static constexpr auto layout() {
    using R = enr_coupure;
    return rec::layout(rec::text(&R::ticket, 5), rec::text(&R::type, 1), rec::text(&R::etat, 1),
                       rec::text(&R::texte, 220), rec::text(&R::rang, 5), rec::text(&R::cumul, 12),
                       rec::text(&R::reserve, 10), rec::raw(&R::fin, 2));
  }
};
static_assert(enr_coupure::layout().size() == 256);

namespace secoupure {

inline constexpr const char* nom_journal = "W_seco99se.wdo";
// A 5-digit count: an append that would pass it compacts the journal first.
inline constexpr long entrees_max = 99999;

// The journal's path in the program folder (an existing file under another case is found).
std::string chemin_journal();
// Closes and reopens the journal (created when absent); the open file stays in the unit.
recfile::File& ouvre_journal_coupure();
// Closes the journal.
void ferme_journal_coupure();
// Why the journal's bytes `octets` are none its writer leaves: a size that is not a whole number
// of entries, a count that is no number or passes the entries held, an entry whose ticket, kind,
// status, reserve or end is not its own. "" when sound (an empty file is a journal just made).
std::string dommage_journal(std::string_view octets);
// The check of the opening of the sales screen: a damaged journal is copied beside and told,
// then rewritten with its sound entries only (a journal that could not be copied is kept as it
// is). False only when a damaged journal is kept as it is.
bool controle_journal_coupure();
// The number of entries that record 1 announces (its first 5 characters read as a number).
long nombre_entrees(const recfile::File& journal);

// The highest ticket number of the journal's entries, freed ones aside (0 without a journal): a
// number given on this post, for the rebuild of the document number store.
long plus_haut_numero();

// The ticket number as the journal writes it: "00042".
std::string numero_coupure(int32_t numero);

// Appends an entry of kind `type` ("E" header, "L" line) for the ticket `numero` ("00000"),
// status `etat` (" " open unless told), text cut at 220 characters. A line takes the next rank of
// its ticket and the ticket's total with it, even when its entry cannot be written: the next entry
// then shows the gap. Nothing while g.suspend_coupure is 1. Throws std::runtime_error (French
// text) when the journal cannot be written.
void ajoute_ligne_coupure(const std::string& numero, const std::string& type, const std::string& texte,
                          const std::string& etat = " ");
// The status of the ticket's header entry ("E"): " ", "A" or "V"; "" when the journal has none.
std::string etat_ticket(const std::string& numero);
// The ticket written to the journal when it has no entry there (a ticket held on another post):
// header and lines held ("A"), so that a cut before marque_rappel() leaves it with its file. A
// ticket with its open header alone (a number taken for a hand-over) gets its lines, in one step.
// Throws std::runtime_error (French text) when the journal cannot be written.
void inscrit_ticket_absent(const std::string& numero, const std::string& entete, const std::vector<std::string>& lignes);
// Sets `etat` ("A" held, " " back in progress, "V" validated) on every entry of the ticket.
// A ticket without entries, or no journal at all, leaves the file as it was.
void marque_ticket_coupure(const std::string& numero, const std::string& etat);
// Replaces the line entries ("L") of the ticket by `lignes` in one step: the former ones are
// freed (ticket "-----", status "V") and the new ones appended in a copy of the journal that then
// replaces it, so a cut or a failure leaves one set, never both nor neither; its header stays.
// Nothing while g.suspend_coupure is 1, nor without a journal.
// Throws std::runtime_error (French text) when the journal cannot be written.
void remplace_lignes_coupure(const std::string& numero, const std::vector<std::string>& lignes);
// The lines of ticket `numero` ("00042") that rang up but are missing from the journal (their
// entries could not be written): their ranks in order, and what they came to when a later entry
// tells it. An entry without rank (an earlier version) follows the one before it.
struct LignesManquantes {
  std::vector<long> rangs;
  bool montant_connu = false;
  double montant = 0;
};
LignesManquantes lignes_manquantes(const std::string& numero);
// What the cashier is told of them, "" when none is missing.
std::string texte_lignes_manquantes(const LignesManquantes& manque);

// Moves the entries of open and held tickets to the front, in their order, marks the freed
// records "-----" and writes the new count without leading zeros. The file keeps its size.
// Errors are passed over: it runs when the sales screen is left for good.
void compacte_journal_coupure();

// The journal left alone for a scope (g.suspend_coupure 1), then as it was before.
class Suspension {
 public:
  Suspension();
  ~Suspension();
  Suspension(const Suspension&) = delete;
  Suspension& operator=(const Suspension&) = delete;

 private:
  int16_t avant_;
};

// The marks of a ticket's life, for the hold and recall actions of the sales screen.
void marque_attente(int32_t numero);  // "A": the ticket is put on hold (also on a table)
void marque_rappel(int32_t numero);   // " ": a held or table ticket is back on the screen

}  // namespace secoupure
