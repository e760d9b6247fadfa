// The total credit note of a recorded ticket: every line of the ticket written again at the end
// of the sales journal, quantities and amounts reversed, under a new document number and today's
// date, each line sealed; the goods back in stock, the reversed payment split in the payment
// annex, the "B2" event, and the customer's counters and credit balance taken back.
#pragma once

#include <cstdint>
#include <string>

#include "common/datafiles/journal_records.h"

namespace avoir_ticket {

struct Avoir {
  bool ok = false;
  std::string erreur;   // French, when not ok
  long lignes = 0;      // lines written, the total line included
  int32_t numero = 0;   // the credit note's number
  std::string date;     // its date "dd-mm-yyyy"
  long premiere = 0;    // its first and last journal lines
  long derniere = 0;
};

// The credit note of the ticket whose total line is journal line k. The block is reserved and
// written under the journal's lock, each line once and sealed, the total line last (after its
// reversed annex entry); the count published at the end. Then the stock, the event and the
// customer records, each under its own file's lock. Nothing is written and no number is taken
// when the journal cannot be had.
Avoir genere(long k);

// The list's total credit note of the ticket of total line k, shown as `date` and `numero`: the
// double confirmation (declined: nothing written, no number taken), the credit note, then the
// offer to print it. A failure is told. g.num_ticket_document is left on the credit note's number
// and g.date_document emptied.
void genere_avoir(long k, const std::string& date, const std::string& numero);

// One line of the credit note: number `numero`, date `date`, time `heure`; quantity negated
// except on a total line, amount negated, sign character 21 of the text flipped, "#PTS" points
// and "#N" covers negated. The points read on the line are added to `points`.
enr_journal_ventes ligne_inversee(const enr_journal_ventes& l, int32_t numero, const std::string& date,
                                  const std::string& heure, double& points);

// The loyalty amount of the ticket of total line k: the number after "~X=CUF~" in its companion
// text, or `montant` when the tag is absent.
double montant_fidelite(long k, double montant);

// A payment text with each amount negated: "CB 12.50|ESP7.50|" gives "CB -12.50|ESP-7.50|".
std::string reglement_inverse(const std::string& texte);

}  // namespace avoir_ticket
