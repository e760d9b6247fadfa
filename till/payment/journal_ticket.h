// Unit journal_ticket: the records a validated ticket leaves in the sales journal "W_CAI028.WDO"
// and its extension "W_CSIS28.WDO". Each kept line of the ticket list becomes one journal record
// and one sealed extension record; the lines after the totals separator are "T" records. The
// whole ticket is written inside one span of the journal's lock, past the count of record 1,
// which is raised once all its lines are written: another post can neither share a line nor cut
// in, and a program killed midway leaves no line counted.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/datafiles/journal_records.h"

namespace journal_ticket {

// What the ticket carries besides its lines; read from the globals by `depuis_globaux`.
struct Ticket {
  int32_t numero = 0;
  std::vector<std::string> lignes;   // the ticket list, first to last
  int32_t client = 0;                 // customer index, 0 = none
  bool avec_code_reglement = false;   // the ticket has a payment code
  std::string repartition;            // split of several modes; blank = none
  bool credit_refuse = false;         // "#M#" forced on the first total record
  std::string preneur;                // order taker, first 2 characters
  std::string reference_cheque;       // typed cheque reference; blank = none
  std::string code_postal;            // typed post or country code; blank = none
  std::string zones_analytiques;
  bool avec_note = false;
  std::string table;                  // table string recorded on the totals; blank = none
  double montant_remis = 0;           // cash handed over in the change-due window
  double total_remises = 0;
  // The attached customer's card before the ticket, for the loyalty tags: the kitty (long-zone
  // characters 21-28) and the points (statistics characters 86-93).
  double cagnotte_client = 0;
  int64_t points_client = 0;
};
Ticket depuis_globaux(int32_t numero, std::vector<std::string> lignes, bool credit_refuse);

struct Resultat {
  bool ok = false;
  std::string erreur;                 // French text when not ok
  bool jour_clos = false;             // refused by the journal: the ticket's day is closed
  long premiere = 0, derniere = 0;    // line indexes written (0 when none)
  std::string vendeur;                // the first line seller, blank when none
  bool reglement_credit = false;      // a line begins "(Regl:CREDIT"
  // The loyalty sums of the ticket: points earned, the amount that counts towards loyalty and
  // the kitty earned (credited to the customer by the caller once the ticket is whole).
  int32_t points = 0;
  double montant_fidelite = 0;
  double cagnotte = 0;
};

// Called with the first total record once written: the receipt reads its payment link, and the
// ticket's note, when it has one, is keyed by that record's date and number.
using EcritNote = std::function<void(const enr_journal_ventes& total)>;

// Lines are read back through the sale entry's line module (ligne_ticket): the lines it does
// not journal are passed over, its totals separator turns the following lines into "T".
// Loyalty: every line with an amount adds to the loyalty amount (unless its tax letter is "N"
// in parameter 1915) and, with switch 198, to the kitty at the letter's percentage (parameters
// 4000-4019); " #PTS" + n earns quantity x n points; the first total record adds the points by
// amount (switch 163, parameter 1962; a step of 0 earns none). Every total record carries
// "#PTS" + points and " ~X=CUF~" + the loyalty amount; the first one, with a customer, the kitty
// tag " ~X=CAG~" + earned + "|" + previous + "|~"; with a customer the last record's extension
// gets " ~X=PTS~" + points before + "/" + points earned + "~".
// Writes the ticket and flushes both files before returning; on failure nothing is counted
// (`derniere` is 0) and the same ticket can be written again. A ticket without a sold line (its
// total alone) writes nothing: ok with `derniere` 0. Texts cut to their fields; the
// payment split goes to the payment annex and line details to the line annex.
Resultat ecrit_ticket(const Ticket& t, const EcritNote& ecrit_note = {});

}  // namespace journal_ticket
