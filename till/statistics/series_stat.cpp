/*
 * Reads the sales journal from front to back and adds up line amounts by weekday, day, month,
 * family or ten-minute slot. Each walk builds its own LecteurJournalStat, takes the lines one by
 * one as LigneStat views and tests their date key against the period. The averages also collect
 * the distinct days or months seen per bucket and divide by their number at the end. The family
 * split and the hourly totals go ticket by ticket instead, with an inner loop on the same line
 * counter.
 */
#include "till/statistics/series_stat.h"

#include <cstdio>
#include <set>
#include <string_view>
#include <vector>

#include "common/datafiles/journal_records.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/DATE2000.h"

namespace series_stat {

namespace {

constexpr int kLongueurLigneStat = enr_journal_ventes::size;
constexpr long kBlocStat = 4096;  // records read at once

// The journal read front to back in blocks, without locks: line k is record k + 1; the count
// is taken once from record 1.
class LecteurJournalStat {
 public:
  LecteurJournalStat() {
    CAISSE::ouvre_journal();
    recfile::note_lecture(CAISSE::fichier_journal().path());
    fichier_ = std::fopen(CAISSE::fichier_journal().path().c_str(), "rb");
    // A journal that cannot be opened or read leaves the count at 0, so the walks find no lines
    // and return zeros.
    if (const char* r = enregistrement(1))
      lignes_ = rec::get(std::string_view(r, kLongueurLigneStat), &enr_journal_ventes::num_ticket);
    if (lignes_ < 0) lignes_ = 0;
  }
  ~LecteurJournalStat() {
    if (fichier_) std::fclose(fichier_);
  }
  LecteurJournalStat(const LecteurJournalStat&) = delete;
  LecteurJournalStat& operator=(const LecteurJournalStat&) = delete;

  long lignes() const { return lignes_; }
  // Line k as its record bytes; nullptr past the count or the file's end.
  const char* ligne(long k) { return k >= 1 && k <= lignes_ ? enregistrement(k + 1) : nullptr; }

 private:
  // Returns a pointer into bloc_, good only until a call outside the loaded block overwrites it; a
  // LigneStat's views share that limit. After records 1 to 4096, asking for 4097 loads up to 4096
  // more from there. A partial record at the file's end is not counted by fread.
  const char* enregistrement(long n) {
    if (!fichier_) return nullptr;
    if (n < premier_ || n >= premier_ + dans_bloc_) {
      bloc_.resize(static_cast<size_t>(kBlocStat * kLongueurLigneStat));
      if (std::fseek(fichier_, (n - 1) * kLongueurLigneStat, SEEK_SET) != 0) return nullptr;
      const size_t lus = std::fread(bloc_.data(), kLongueurLigneStat, kBlocStat, fichier_);
      premier_ = n;
      dans_bloc_ = static_cast<long>(lus);
      if (lus == 0) return nullptr;
    }
    return bloc_.data() + (n - premier_) * kLongueurLigneStat;
  }

  std::FILE* fichier_ = nullptr;
  long lignes_ = 0;
  std::vector<char> bloc_;
  long premier_ = 0, dans_bloc_ = 0;
};

// The fields of a journal line that the series read, in place in its record bytes.
struct LigneStat {
  std::string_view date, heure, texte;
  double montant = 0;
  char code = ' ', type = ' ';
  std::string_view code3;

  explicit LigneStat(const char* brut) {
    using R = enr_journal_ventes;
    const std::string_view r(brut, kLongueurLigneStat);
    date = rec::span(r, &R::date);
    heure = rec::span(r, &R::heure);
    texte = rec::span(r, &R::libelle);
    code3 = rec::span(r, &R::code);
    code = code3.front();
    type = rec::span(r, &R::type).front();
    montant = recfile::get_f64(r, rec::offset_of(&R::montant));
  }
  std::string cle() const { return CAISSE::date_aaaammjj(date); }
  bool vendue() const { return est_ligne_vendue(std::string_view(&type, 1), texte); }
};

// Plain text order is date order here, because the keys have year, month and day at fixed width;
// both ends count.
bool dans_periode_stat(const std::string& cle, const std::string& debut, const std::string& fin) {
  return cle >= debut && cle <= fin;
}

int nombre_stat(std::string_view s) { return static_cast<int>(txt::val(s)); }

// The bucket of a date, 0 when it falls outside 1 to N (a damaged date).
int seau_stat(Repartition r, std::string_view date) {
  // The day is at offset 0 and the month at 3: "05/03/2024" gives 5 or 3. A month 13 gives 0, and
  // the line is then left out.
  int b = 0;
  switch (r) {
    case Repartition::jour_semaine: b = jour_semaine(std::string(date)); break;
    case Repartition::jour_mois: b = nombre_stat(date.substr(0, 2)); break;
    case Repartition::mois: b = nombre_stat(date.substr(3, 2)); break;
  }
  return b >= 1 && b <= nombre_seaux(r) ? b : 0;
}

// What divides a bucket: the day ("yyyymmdd") or, for months, the month ("yyyymm") counted.
std::string unite_stat(Repartition r, const std::string& cle) {
  return r == Repartition::mois ? cle.substr(0, 6) : cle;
}

Moyennes divise_stat(Moyennes v, const std::array<std::set<std::string>, 32>& unites) {
  // The divisor is the number of units with a counted line: 300 over three different Mondays gives
  // 100, and days without one do not lower it. An empty bucket keeps its 0 and is not divided.
  for (size_t b = 1; b < v.size(); ++b)
    if (!unites[b].empty()) v[b] /= static_cast<double>(unites[b].size());
  return v;
}

}  // namespace

int jour_semaine(const std::string& date) {
  const dates::Date d = DATE2000::date_serie(nombre_stat(txt::mid(date, 7, 4)), nombre_stat(txt::mid(date, 4, 2)),
                                             nombre_stat(txt::left(date, 2)));
  // Shifts the number by one round the week: 7 gives 1, 1 gives 2 and 6 gives 7.
  return dates::weekday(d) % 7 + 1;
}

Moyennes moyennes(Repartition r, const std::string& debut, const std::string& fin, const Avance& avance) {
  Moyennes v{};
  std::array<std::set<std::string>, 32> unites;
  LecteurJournalStat journal;
  if (avance.ouvre) avance.ouvre(journal.lignes());
  bool credit = false;
  for (long k = 1; k <= journal.lignes(); ++k) {
    const char* brut = journal.ligne(k);
    if (avance.pas) avance.pas();
    if (!brut) break;
    const LigneStat l(brut);
    const std::string cle = l.cle();
    if (!dans_periode_stat(cle, debut, fin)) continue;
    // The flag lives across lines: an L line lowers it, a credit payment raises it, and the T line
    // that follows is then skipped. The lowering comes first, so an L line with such a label still
    // raises it.
    if (l.type == 'L') credit = false;
    if (libelle_reglement_credit(l.texte)) credit = true;
    if (l.type != 'T' || l.code3 == "SCA" || l.montant == 0 || credit) continue;
    const int b = seau_stat(r, l.date);
    if (b == 0) continue;
    unites[static_cast<size_t>(b)].insert(unite_stat(r, cle));
    v[static_cast<size_t>(b)] += l.montant;
  }
  return divise_stat(v, unites);
}

Moyennes moyennes_famille(const std::string& lettre, const std::string& debut, const std::string& fin) {
  Moyennes v{};
  std::array<std::set<std::string>, 32> unites;
  if (lettre.size() != 1) return v;
  LecteurJournalStat journal;
  for (long k = 1; k <= journal.lignes(); ++k) {
    const char* brut = journal.ligne(k);
    if (!brut) break;
    const LigneStat l(brut);
    // Works on sold lines, where moyennes takes T lines; a month therefore counts in the divisor
    // only if the chosen family sold in it.
    if (!l.vendue() || (lettre != "*" && l.code != lettre[0])) continue;
    const std::string cle = l.cle();
    if (!dans_periode_stat(cle, debut, fin)) continue;
    const int b = seau_stat(Repartition::mois, l.date);
    if (b == 0) continue;
    unites[static_cast<size_t>(b)].insert(unite_stat(Repartition::mois, cle));
    v[static_cast<size_t>(b)] += l.montant;
  }
  return divise_stat(v, unites);
}

std::array<double, 20> repartition_familles(const std::string& debut, const std::string& fin, const Avance& avance) {
  std::array<double, 20> v{};
  LecteurJournalStat journal;
  if (avance.ouvre) avance.ouvre(journal.lignes());
  for (long k = 1; k <= journal.lignes(); ++k) {
    if (avance.pas) avance.pas();
    const char* brut = journal.ligne(k);
    if (!brut) break;
    if (!dans_periode_stat(LigneStat(brut).cle(), debut, fin)) continue;
    // Goes on from the line found, with the same k, to the ticket's T line; dates are not tested
    // again, so a ticket begun on the last day is taken whole. The outer loop then steps past the
    // T.
    for (; k <= journal.lignes(); ++k) {
      const char* r = journal.ligne(k);
      if (!r) break;
      const LigneStat l(r);
      if (l.type == 'T') break;
      if (!l.vendue()) continue;
      // A gives 0 and T 19; any other code is added to slot 0.
      const int f = l.code - 'A';
      v[static_cast<size_t>(f < 0 || f > 19 ? 0 : f)] += l.montant;
    }
  }
  return v;
}

std::array<double, 145> horaire(const std::string& debut, const std::string& fin, int jour, const Avance& avance) {
  std::array<double, 145> v{};
  LecteurJournalStat journal;
  if (avance.ouvre) avance.ouvre(journal.lignes());
  for (long k = 1; k <= journal.lignes(); ++k) {
    if (avance.pas) avance.pas();
    const char* brut = journal.ligne(k);
    if (!brut) break;
    const LigneStat premiere(brut);
    if (!dans_periode_stat(premiere.cle(), debut, fin)) continue;
    if (jour != 8 && jour_semaine(std::string(premiere.date)) != jour) continue;
    // The whole ticket in the ten minutes of its first line.
    const int h = heure_ticket(premiere.heure);
    // 14:37 gives 6 * 14 + 3 = 87. A ticket whose hour comes back negative gets -1: its lines are
    // still walked over but add nothing.
    const int s = h < 0 ? -1 : 6 * h + nombre_stat(premiere.heure.substr(3, 1));
    for (; k <= journal.lignes(); ++k) {
      const char* r = journal.ligne(k);
      if (!r) break;
      const LigneStat l(r);
      if (l.type == 'T') break;
      if (!l.vendue()) continue;
      if (s >= 0 && s < 144) v[static_cast<size_t>(s)] += l.montant;
    }
  }
  return v;
}

}  // namespace series_stat
