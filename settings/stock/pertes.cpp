/*
 * Selects the stock exits of a period from the movement records and lays out the matching receipt
 * as plain text lines. The selection returns record numbers instead of records, so the caller goes
 * back to the same vector for the details. The receipt takes its figures as ready-made text and
 * computes no total. Neither part keeps state between calls.
 */
#include "settings/stock/pertes.h"

#include <algorithm>

#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"

namespace pertes {

namespace {

// Right-aligned in 9 characters; a longer text keeps its last 9.
std::string neuf(const std::string& t) { return txt::len(t) >= 9 ? txt::right(t, 9) : txt::pad_left(t, 9); }

std::string vingt(const std::string& t) { return txt::left(txt::pad_right(t, 20), 20); }

}  // namespace

std::vector<long> sorties(const std::vector<enr_mouvement_stock>& mouvements, const std::string& debut,
                          const std::string& fin, const std::string& raison) {
  const std::string r = txt::trim(raison);
  const bool filtre = !r.empty() && r != toutes;
  // The reason is padded or cut to 10 characters like the record's own, so a longer reason still
  // matches on its first 10.
  const std::string motif = txt::left(txt::pad_right(raison, 10), 10);
  std::vector<std::string> cles;
  for (size_t i = 0; i < mouvements.size(); ++i) {
    const enr_mouvement_stock& m = mouvements[i];
    if (!(m.quantite_mouvement < 0)) continue;
    const std::string k = CAISSE::date_aaaammjj(m.date_mouvement);
    if (k < debut || k > fin) continue;
    if (filtre && txt::left(txt::pad_right(m.motif, 10), 10) != motif) continue;
    // Vector index 0 becomes movement 1. The date takes 8 characters and the colon 1, so the
    // number is read back from position 10.
    cles.push_back(k + ":" + std::to_string(i + 1));
  }
  std::sort(cles.begin(), cles.end());
  std::vector<long> v;
  for (const std::string& c : cles) v.push_back(std::stol(txt::mid(c, 10)));
  return v;
}

std::vector<std::string> ticket(const std::string& raison, const std::string& debut, const std::string& fin,
                                const std::vector<LigneTicket>& lignes, const std::string& total_quantite,
                                const std::string& total_valeur) {
  const std::string tirets(32, '-');
  std::vector<std::string> t = {tirets, raison + " Sortis de stocks ", " du " + debut + " au " + fin, tirets};
  std::string date;
  for (const LigneTicket& l : lignes) {
    // The heading is written when the date differs from the previous row's, so rows must arrive
    // grouped by date or a heading repeats.
    if (l.date != date) {
      date = l.date;
      t.push_back("-- Le : " + date + " --");
    }
    // 20 + 3 + 9 characters make the 32 of the dashed lines.
    t.push_back(vingt(l.designation) + " : " + neuf(l.quantite));
  }
  t.push_back(std::string(20, '-') + "   ---------");
  t.push_back(vingt("Nb d'articles") + " : " + neuf(total_quantite));
  t.push_back(vingt("Valeur H.T.") + " : " + neuf(total_valeur));
  return t;
}

std::string nom_ticket(const std::string& fin) { return "Rebus-" + fin + ".wtt"; }

}  // namespace pertes
