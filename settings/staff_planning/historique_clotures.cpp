/*
 * Walks the sales journal once, gathers the lines of the period by date, and returns a row for
 * each date on which a closure tag was found. Journal and extension run in parallel: record 1 of
 * the journal carries the number of lines, and line k is record k + 1 in both files. Lengths are
 * checked before the loop, so a file that is too short gives an error text and no rows. Figures
 * build up in one Jour per date and become grid cells only after sorting.
 */
#include "settings/staff_planning/historique_clotures.h"

#include <algorithm>
#include <unordered_map>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/documents/rapport_outils.h"

namespace historique_clotures {

namespace {

constexpr const char* kTagHistoriqueClotures = "~X=SOL";
constexpr const char* kSuiteHistoriqueClotures = " : l'historique des clôtures ne peut pas être établi.";

// One date met in the period, its fields cut to the widths of the day line they stand for.
struct Jour {
  std::string date;
  std::string solde;        // 10, in the amount format
  std::string utilisateur;  // 2
  std::string heure;        // 5
  bool cloture = false;
  long lignes = 0;
  // Needed because 0 is a real ticket number, shown as "Caisse", so `premier` at 0 cannot mean
  // "not yet set".
  bool premier_pose = false;
  long premier = 0;
  long dernier = 0;
};

// A text without the tag leaves the day unchanged. After the tag, "dd-mm-yyyy123.45|0718:30~" has
// its balance from character 11 (123.45) and its bar at 17, hence user "07" at 18 and time "18:30"
// at 20.
void lit_etiquette(Jour& j, const std::string& texte) {
  const int p = txt::instr(texte, kTagHistoriqueClotures);
  if (p == 0) return;
  const std::string t = txt::mid(texte, p + txt::len(kTagHistoriqueClotures));
  j.solde = txt::left(rapport::montant(txt::val(txt::mid(t, 11))), 10);
  j.cloture = true;
  const int barre = txt::instr(t, "|");
  j.utilisateur = barre == 0 ? "" : txt::mid(t, barre + 1, 2);
  j.heure = barre == 0 ? "" : txt::mid(t, barre + 3, 5);
}

std::string ticket(long n) { return n == 0 ? "Caisse" : txt::left(std::to_string(n), 8); }

Rangee rangee(const Jour& j) {
  const long u = static_cast<long>(txt::val(j.utilisateur));
  // The number comes from file text, so it is checked before indexing; outside 0 to 20 the name is
  // empty.
  const std::string nom = u >= 0 && u <= 20 ? g.noms_utilisateurs[static_cast<size_t>(u)] : "";
  return {j.date, txt::trim(j.heure), ticket(j.premier), ticket(j.dernier), std::to_string(j.lignes),
          txt::trim(j.solde), " " + j.utilisateur + " : " + nom};
}

Resultat echec(const std::string& texte) { return {{}, texte + kSuiteHistoriqueClotures}; }

}  // namespace

Resultat analyse(const std::string& debut, const std::string& fin, const std::function<void(long)>& etapes,
                 const std::function<void()>& avance) {
  const std::string chemin = fichier_donnees(CAISSE::nom_journal);
  if (!recfile::exists_at_least(chemin, 1)) return {};
  recfile::File journal;
  if (!journal.open(chemin, enr_journal_ventes::size))
    return echec("Le journal des ventes " + std::string(CAISSE::nom_journal) + " ne peut pas être ouvert");
  const long n = enr_journal_ventes::read(journal, 1).num_ticket;
  // One record more than the line count is needed, for the heading record.
  if (n < 0 || journal.count() < n + 1)
    return echec("Le journal des ventes " + std::string(CAISSE::nom_journal) + " compte " + std::to_string(n) +
                 " lignes mais n'en contient que " + std::to_string(std::max(0L, journal.count() - 1)));
  const std::string chemin_complement = fichier_donnees(CAISSE::nom_complement);
  recfile::File complement;
  if (n > 0 && (!recfile::exists_at_least(chemin_complement, 1) ||
                !complement.open(chemin_complement, enr_journal_ventes_ext::size) || complement.count() < n + 1))
    return echec("Le complément du journal des ventes " + std::string(CAISSE::nom_complement) +
                 " est absent ou plus court que le journal");

  const std::string cle_debut = CAISSE::date_aaaammjj(debut), cle_fin = CAISSE::date_aaaammjj(fin);
  if (etapes) etapes(n);
  std::vector<Jour> jours;
  std::unordered_map<std::string, size_t> rang_du_jour;
  for (long k = 1; k <= n; ++k) {
    if (avance) avance();
    const enr_journal_ventes ligne = enr_journal_ventes::read(journal, k + 1);
    // Dates are compared as year-first keys, whose text order is the order of time.
    const std::string cle = CAISSE::date_aaaammjj(ligne.date);
    if (cle < cle_debut || cle > cle_fin) continue;
    // The map keeps a position rather than a pointer, because the vector may move its elements as
    // it grows. A date already met keeps its first position.
    const auto [rang, nouveau] = rang_du_jour.try_emplace(ligne.date, jours.size());
    if (nouveau) {
      jours.emplace_back();
      jours.back().date = ligne.date;
    }
    // Taken after the possible emplace_back, so the pointer holds for this turn of the loop.
    Jour* j = &jours[rang->second];
    lit_etiquette(*j, enr_journal_ventes_ext::read(complement, k + 1).texte);
    ++j->lignes;
    if (!j->premier_pose) {
      j->premier_pose = true;
      j->premier = ligne.num_ticket;
    }
    j->dernier = ligne.num_ticket;
  }

  std::stable_sort(jours.begin(), jours.end(), [](const Jour& a, const Jour& b) {
    return CAISSE::date_aaaammjj(a.date) > CAISSE::date_aaaammjj(b.date);
  });
  Resultat r;
  for (const Jour& j : jours)
    if (j.cloture) r.rangees.push_back(rangee(j));
  return r;
}

}  // namespace historique_clotures
