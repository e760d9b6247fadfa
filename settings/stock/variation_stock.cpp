/*
 * Adds up the stock going out and coming in per reference over a period, from the sales journal
 * first and the reception movements second, and writes the result as fixed-width lines. The sums
 * live as text in the 10-character zones of each line and are read back at every addition.
 * etapes() counts the work beforehand so that a caller can scale the progress that calcule()
 * reports through its callback.
 */
#include "settings/stock/variation_stock.h"

#include <cmath>
#include <fstream>
#include <unordered_map>

#include "common/base/cp1252.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/journal_records.h"
#include "settings/commun/quarn100.h"

namespace variation_stock {

namespace {

// Adds q to a zone: its text read as a number (blank is 0), the sum "0.00", cut to 10.
void ajoute(std::string& zone, double q) {
  // A blank zone plus 2.5 becomes "2.50"; adding 1 then reads 2.5 back and stores "3.50". Each
  // addition is therefore rounded to two decimals.
  const double v = txt::val(txt::trim(zone)) + q;
  zone = txt::left(txt::pad_right(money::text(v, 2), 10), 10);
}

bool ligne_vendue(const enr_journal_ventes& l) { return l.type != "T" && !txt::trim(l.reference).empty(); }

// The count is a field of record 1, so the movements start at record 2.
long nombre_mouvements() {
  if (!CAISSE::ouvre_receptions()) return 0;
  return rec::get(CAISSE::fichier_receptions().read(1), &enr_mouvement_stock::poste_ou_suivant);
}

}  // namespace

std::string Ligne::texte() const {
  return txt::pad_right(txt::left(reference, 15), 15) + txt::pad_right(sorties, 10) + txt::pad_right(entrees, 10);
}

long etapes() {
  long n = 0;
  if (quarn100::ouvre_journal_ventes()) {
    recfile::File& j = CAISSE::fichier_journal();
    const long lignes = CAISSE::nombre_lignes_journal();
    // The second bound stops at the real end of the file if the stored count is larger. The line
    // test must stay the same as in calcule(), or the progress total drifts.
    for (long k = 1; k <= lignes && k + 1 <= j.count(); ++k)
      if (ligne_vendue(enr_journal_ventes::decode(j.read(k + 1)))) ++n;
  }
  return n + nombre_mouvements();
}

std::vector<Ligne> calcule(const std::string& debut, const std::string& fin, const std::function<void()>& avance) {
  std::vector<Ligne> lignes;
  std::unordered_map<std::string, size_t> rang;
  // The map keeps positions, not addresses, because the vector moves its lines as it grows. Use
  // the returned reference before the next call.
  auto ligne_de = [&](const std::string& reference) -> Ligne& {
    const std::string r = txt::pad_right(txt::left(reference, 15), 15);
    auto [it, neuve] = rang.try_emplace(r, lignes.size());
    if (neuve) lignes.push_back({r, "", ""});
    return lignes[it->second];
  };
  auto dans_periode = [&](const std::string& date) {
    const std::string k = CAISSE::date_aaaammjj(txt::left(date, 10));
    return k >= debut && k <= fin;
  };
  if (quarn100::ouvre_journal_ventes()) {
    recfile::File& j = CAISSE::fichier_journal();
    const long n = CAISSE::nombre_lignes_journal();
    for (long k = 1; k <= n && k + 1 <= j.count(); ++k) {
      const enr_journal_ventes l = enr_journal_ventes::decode(j.read(k + 1));
      if (!ligne_vendue(l)) continue;
      // Progress advances before the date test, so lines outside the period count as steps too, as
      // in etapes().
      if (avance) avance();
      if (dans_periode(l.date)) ajoute(ligne_de(l.reference).sorties, l.quantite);
    }
  }
  const long m = nombre_mouvements();
  recfile::File& mouvements = CAISSE::fichier_receptions();
  for (long k = 1; k <= m && k + 1 <= mouvements.count(); ++k) {
    if (avance) avance();
    const enr_mouvement_stock mv = enr_mouvement_stock::decode(mouvements.read(k + 1));
    if (!dans_periode(mv.date_mouvement)) continue;
    Ligne& l = ligne_de(mv.reference_article);
    // The sign picks the side: a movement of -3 adds 3.00 to the same out zone as the sales.
    if (mv.quantite_mouvement >= 0) ajoute(l.entrees, mv.quantite_mouvement);
    else ajoute(l.sorties, std::fabs(mv.quantite_mouvement));
  }
  return lignes;
}

bool ecrit(const std::vector<Ligne>& lignes, const std::string& chemin) {
  std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
  for (const Ligne& l : lignes) out << cp1252::encode(l.texte()) << "\r\n";
  // Flushing first lets an error on buffered text show in the returned state.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace variation_stock
