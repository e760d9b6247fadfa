#include "common/documents/parcours_tickets.h"

#include "common/base/rec.h"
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
  // Each record is decoded into one kept from an earlier ticket, so that its texts reuse their
  // storage. The record read ahead for `avance` is decoded once: the next read takes it.
  enr_journal_ventes suivante;
  long ligne_suivante = 0;
  auto lit = [&](long i, enr_journal_ventes& l) {
    if (i == ligne_suivante) {
      ligne_suivante = 0;
      rec::echange(l, suivante);
      return;
    }
    const std::string_view enr = journal.enregistrement(i + 1);
    enr_journal_ventes::layout().decode(enr, l);
    if (p.lu) p.lu(i, enr, l);
  };
  TicketJournal t;
  enr_journal_ventes l;
  long i = std::max(1L, debut);
  while (i <= n) {
    lit(i, l);
    if (p.progression) p.progression();
    if (!p.commence(l, i)) {
      // A ticket refused on its first line is another day's whole: its later lines start nothing.
      const bool ouvre = l.type != "T" && !txt::trim(l.libelle).empty();
      const std::string jour = l.date;
      if (p.autre) p.autre(l, i, jour);
      while (ouvre && l.type != "T" && ++i <= n) {
        lit(i, l);
        if (p.progression) p.progression();
        if (p.autre) p.autre(l, i, jour);
      }
      ++i;
      continue;
    }
    t.premiere = i;
    t.ligne_total = 0;
    size_t lignes = 0;
    bool total = true;
    while (l.type != "T") {
      if (lignes < t.lignes.size())
        rec::echange(t.lignes[lignes], l);
      else
        t.lignes.push_back(std::move(l));
      ++lignes;
      if (++i > n) {
        total = false;
        break;
      }
      lit(i, l);
      if (i < n && p.avance) {
        lit(i + 1, suivante);
        ligne_suivante = i + 1;
        p.avance(l, i, suivante);
      }
    }
    t.lignes.resize(lignes);
    t.derniere = std::min(i, n);
    if (total) {
      rec::echange(t.total, l);
      t.ligne_total = i;
    }
    if (p.ticket) p.ticket(t);
    ++i;
  }
}

}  // namespace rapport
