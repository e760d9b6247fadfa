// Unit controle_cloture: the two passes of the sales journal before a closure. The first finds
// the latest closure tag before the day (its date and closing balance); the second counts the
// day's ticket-total lines, sums the cash in and out, marks total lines without payment code
// "XXX" in place and lists the earlier days left unclosed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/session/postes_actifs.h"

namespace controle_cloture {

constexpr size_t longueur_max_non_cloturees = 5500;

struct Bilan {
  long tickets = 0;          // ticket totals of the day that are not "SCA"
  long tickets_zero = 0;
  long avoirs = 0;           // negative tickets
  long sans_mode = 0;        // "XXX"
  long mouvements = 0;       // "SCA" and "ESP" totals
  double entrees = 0;
  double sorties = 0;
  std::string derniere_date;  // last closure before the day, 10 characters (blank when none)
  double report = 0;          // balance carried over, rounded to the amount format
  long premiere = 0;          // first and last ticket-total lines of the day; 0 when none
  long derniere = 0;
  long premiere_ligne = 0;    // first line of the day, of whatever kind; 0 when none
  std::string non_cloturees;  // "dd-mm-yyyy/" per unclosed earlier day, in journal order
  std::string ticket_coupe;   // the journal ends on a line cut inside its record: what it tore
  std::string erreur;         // the journal could not be read (French)

  double solde() const { return report + entrees + sorties; }
};

// Runs both passes over the data folder's journal for `date` ("dd-mm-yyyy") without the journal's
// lock; `debut` gets the journal's line count n first, `avance` is called once per line of each
// pass (2 × n calls).
Bilan analyse(const std::string& date, const std::function<void(long)>& debut = {},
              const std::function<void()>& avance = {});

// What waits on the posts: the held tickets and parked tables counted once their files are
// tidied (CAISSE::verifie_tables_attente), and the tickets open on a post.
struct Attente {
  long nombre = 0;  // held and parked, open tickets included
  std::vector<postes_actifs::TicketOuvert> ouverts;
};
Attente attente();
// The posts whose open ticket keeps the day from being closed, and what to do.
std::string texte_tickets_ouverts(const std::vector<postes_actifs::TicketOuvert>& ouverts);

// What stops the closure, one text per check that does ("" when it passes), as the checks' screen
// shows it on its red crosses; the Z made again after later lines asks the same.
struct Refus {
  std::string lecture;        // the journal could not be read
  std::string coupe;          // the journal's last ticket torn: its lines would be in no Z
  std::string attente;        // tickets or tables waiting, tickets open on a post
  std::string sans_mode;      // ticket totals without payment mode
  std::string non_cloturees;  // earlier days left unclosed

  // The first refusal in the screen's order, "" when the day may be closed.
  std::string premier() const;
};
Refus refus(const Bilan& b, const Attente& a);

}  // namespace controle_cloture
