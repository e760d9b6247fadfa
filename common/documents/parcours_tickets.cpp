#include "common/documents/parcours_tickets.h"

#include "common/base/text.h"

namespace rapport {

namespace {

bool texte_blanc(std::string_view texte) { return texte.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos; }

}  // namespace

std::string_view JourTickets::jour(std::string_view date, std::string_view texte, bool total) {
  if (!dedans_) {
    if (texte_blanc(texte)) return date;
    jour_.assign(date);
    dedans_ = true;
  }
  if (total) dedans_ = false;
  return jour_;
}

void parcourt_tickets(LectureBlocs& journal, long n, const ParcoursTickets& p, long debut) {
  // The record read ahead for `avance` is decoded once: the next read takes it.
  enr_journal_ventes suivante;
  long ligne_suivante = 0;
  auto lit = [&](long i) {
    if (i == ligne_suivante) {
      ligne_suivante = 0;
      return std::move(suivante);
    }
    const std::string_view enr = journal.enregistrement(i + 1);
    enr_journal_ventes l = enr_journal_ventes::decode(enr);
    if (p.lu) p.lu(i, enr, l);
    return l;
  };
  TicketJournal t;
  long i = std::max(1L, debut);
  while (i <= n) {
    enr_journal_ventes l = lit(i);
    if (p.progression) p.progression();
    if (!p.commence(l, i)) {
      // A ticket refused on its first line is another day's whole: its later lines start nothing.
      const bool ouvre = l.type != "T" && !txt::trim(l.libelle).empty();
      const std::string jour = l.date;
      if (p.autre) p.autre(l, i, jour);
      while (ouvre && l.type != "T" && ++i <= n) {
        l = lit(i);
        if (p.progression) p.progression();
        if (p.autre) p.autre(l, i, jour);
      }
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
      if (i < n && p.avance) {
        suivante = lit(i + 1);
        ligne_suivante = i + 1;
        p.avance(l, i, suivante);
      }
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
