#include "common/documents/parcours_tickets.h"

namespace rapport {

void parcourt_tickets(LectureBlocs& journal, long n, const ParcoursTickets& p) {
  auto lit = [&](long i) { return enr_journal_ventes::decode(journal.enregistrement(i + 1)); };
  TicketJournal t;
  long i = 1;
  while (i <= n) {
    enr_journal_ventes l = lit(i);
    if (p.progression) p.progression();
    if (!p.commence(l, i)) {
      if (p.autre) p.autre(l, i);
      ++i;
      continue;
    }
    t.premiere = i;
    t.lignes.clear();
    t.ligne_total = 0;
    bool total = true;
    while (l.type != "T") {
      t.lignes.push_back(std::move(l));
      if (++i > n) {
        total = false;
        break;
      }
      l = lit(i);
      if (i < n && p.avance) p.avance(l, i, lit(i + 1));
    }
    t.derniere = std::min(i, n);
    if (total) {
      t.total = std::move(l);  // NOLINT(bugprone-use-after-move): read again after each move
      t.ligne_total = i;
    }
    if (p.ticket) p.ticket(t);
    ++i;
  }
}

}  // namespace rapport
