// The one walk of the sales journal by tickets, shared by the day report, the period recap, the
// A4 day recap and the accounting export: each reader keeps its own sums.
//
// A ticket starts on a record the reader accepts and runs to its first total record (line type
// "T"); every other record is handed over as an other record. A ticket counts whole on the day of
// its first line: when the reader refuses a ticket's first line (text not blank), every record up
// to its total is an other record of that day, whatever its own date. A journal that ends inside
// a ticket gives that ticket without a total.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/datafiles/journal_records.h"
#include "common/documents/rapport_outils.h"

namespace rapport {

struct TicketJournal {
  long premiere = 0;                       // journal line of its first record
  std::vector<enr_journal_ventes> lignes;  // the records before its total
  enr_journal_ventes total;                // meaningful when ligne_total is not 0
  long ligne_total = 0;                    // 0 when the journal ends inside the ticket
  long derniere = 0;                       // the last journal line it took
};

struct ParcoursTickets {
  // True when record `l` (journal line i) starts a ticket.
  std::function<bool(const enr_journal_ventes& l, long i)> commence;
  // A record that starts no ticket; `jour` is the date of the first line of the ticket it lies in,
  // its own date outside a ticket.
  std::function<void(const enr_journal_ventes& l, long i, const std::string& jour)> autre;
  // After each advance inside a ticket, before the record is taken: the record of line i and
  // the one after it (line i + 1 exists); the reader may change its copy of line i.
  std::function<void(enr_journal_ventes& courant, long i, const enr_journal_ventes& suivant)> avance;
  std::function<void(const TicketJournal& t)> ticket;
  // Once per record read at the start of a ticket or as an other record.
  std::function<void()> progression;
  // Once per record, when it is read, in journal order: its stored bytes (valid during the call
  // only) and the record decoded from them, before any other call is made with it.
  std::function<void(long i, std::string_view enr, const enr_journal_ventes& l)> lu;
};

// The same day rule for a reader that takes the journal record by record: fed with every record
// in journal order, it gives the date a record counts on.
class JourTickets {
 public:
  // The date of the first line of the ticket the record lies in ("dd-mm-yyyy" as recorded), the
  // record's own `date` when it lies in no ticket (a blank text outside a ticket starts none).
  std::string_view jour(std::string_view date, std::string_view texte, bool total);

 private:
  std::string jour_;
  bool dedans_ = false;
};

// Walks lines `debut` to n of the journal read by `journal` (record i + 1 is line i); `debut` is
// line 1 or a line that follows a ticket's total.
void parcourt_tickets(LectureBlocs& journal, long n, const ParcoursTickets& p, long debut = 1);

}  // namespace rapport
