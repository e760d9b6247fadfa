/*
 * Computes the figures of the inventory recap and writes a validated count into the article cards.
 * The recap functions work on their arguments alone, whereas valide drives the file work: it loads
 * the stock journals, optionally clears all cards, writes the counts, dates the inventory header
 * and finally recomputes the stocks. The journals must be loaded before the first write, since
 * they decide which quantity each card keeps. The first failure ends the work with a message in
 * `erreur`, and what was already written stays written. The inventory file has to be open before
 * valide is called.
 */
#include "settings/stock/inventaire.h"

#include <algorithm>
#include <optional>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/stores/m_switchi.h"
#include "settings/commun/quarn100.h"

namespace inventaire {

namespace {

// Switch of "Cumul des entrées/sorties sur le recalcul des stocks".
constexpr int kSwitchCumulDepuisDebut = 164;

// The three helpers let a caller leave any callback unset: calling an empty std::function would
// throw.
void avance(const Progression& p) {
  if (p.avance) p.avance();
}
void ouvre(const Progression& p, long n) {
  if (p.ouvre) p.ouvre(n);
}
void ferme(const Progression& p) {
  if (p.ferme) p.ferme();
}

// Sets to 0 the stock of every declination of the chain that starts at movement `premiere`,
// under the multi-stock file's lock.
bool vide_variantes(int32_t premiere, std::string& erreur) {
  if (!CAISSE::ouvre_multistock()) {
    erreur = "Le fichier des déclinaisons W_MULTS7.WDO n'a pas pu être ouvert.";
    return false;
  }
  recfile::File& multi = CAISSE::fichier_multistock();
  bool ok = true;
  {
    // The inner block ends the lock's life before the file is closed below.
    auto verrou = multi.lock();
    if (!verrou.owns()) {
      erreur = "Le fichier des déclinaisons est occupé par un autre poste.";
      ok = false;
    }
    const long pas_max = multi.count();  // a chain looping on itself ends here
    // Movement k is stored in record k + 1, record 1 being the header. A link of 0 or one beyond
    // the end of the file ends the chain.
    for (long k = premiere, pas = 0; ok && k > 0 && k + 1 <= multi.count() && pas <= pas_max; ++pas) {
      enr_mouvement_stock m = enr_mouvement_stock::read(multi, k + 1);
      m.quantite_mouvement = 0;
      if (!m.write(multi, k + 1)) {
        erreur = "Erreur d'écriture du fichier des déclinaisons : " + multi.error();
        ok = false;
      }
      // The link to the next movement is taken from the record just rewritten, in which only the
      // quantity was changed.
      k = m.poste_ou_suivant;
    }
  }
  CAISSE::ferme_multistock();
  return ok;
}

// The journals as the validation reads them before it writes: a count is of the shelf as it
// stands now, so the card keeps as its inventory quantity the count less what moved from the
// inventory day on, and the recount from that day on gives the count back.
struct Historique {
  std::string cle;  // the inventory day, "yyyymmdd"
  std::vector<reparations_expert::MouvementRecalcul> mouvements, ventes;
  std::string quantite(const std::string& reference, double compte, const std::string& texte) const {
    // The journals hold references padded to 15 characters, so the reference is padded the same
    // way before the search.
    const double depuis = reparations_expert::variation_depuis(txt::pad_right(reference, 15), cle, mouvements, ventes);
    // If 10 are counted and the net movement since the inventory day is -3, the card keeps 10 -
    // (-3) = 13.00, and the recount brings it back to 10. With no net movement the text is kept
    // exactly as given.
    return depuis == 0 ? texte : money::text(money::round(compte - depuis, 2), 2);
  }
};

bool remet_a_zero(const std::string& date, const Historique& h, const Progression& p, std::string& erreur) {
  const long n = enr_article::decode(gesart::fichier_articles().read(1)).nb_fiches;
  ouvre(p, n);
  for (long a = 1; a <= n; ++a) {
    avance(p);
    int32_t premiere = 0;
    // Runs for each card number from 1 to the count in the header. The chain's first movement is
    // copied out of the callback so that the declinations are cleared after the card is saved.
    const bool ok = GES_ART::enregistre_article(static_cast<int32_t>(a), [&](enr_article& c, enr_article_ext&) {
      c.stock = 0;
      // The whole quantity field, so that no digit of the former count stays behind.
      ecrit_sous_champ(c.zone_infos, infos_article::inv_quantite, h.quantite(c.reference, 0, "0.00"));
      ecrit_sous_champ(c.zone_infos, infos_article::inv_date, date);
      premiere = c.premier_multistock;
    });
    if (!ok) {
      erreur = "La fiche article " + std::to_string(a) + " n'a pas pu être enregistrée.";
      ferme(p);
      return false;
    }
    if (premiere > 0 && !vide_variantes(premiere, erreur)) {
      ferme(p);
      return false;
    }
  }
  ferme(p);
  return true;
}

// What one card receives: the last plain row's count, or the sum of its declination rows.
struct Carte {
  // One entry per article, however many grid rows it has, so each card is written once with its
  // final figure.
  int32_t article = 0;
  bool variantes = false;
  double quantite = 0;
  std::string texte;
  // Stays empty when the purchase prices are not to be written, which leaves the card's price
  // untouched.
  std::optional<double> prix_achat;
};

bool ecrit_variante(const Comptage& c, double quantite, const Options& o) {
  // The declination code is not an argument of ajoute_stock_multi but travels through this global,
  // which is put back afterwards whether or not the write succeeded.
  const std::string emplacement = g.emplacement_stock;
  g.emplacement_stock = c.code;
  const bool ok = GES_ART::ajoute_stock_multi(0, c.article, [&](enr_mouvement_stock& m, bool, const enr_article&) {
    m.quantite_mouvement = static_cast<float>(quantite);
    if (o.prix_achat) m.motif = txt::trim(c.prix_achat);
    return true;
  });
  g.emplacement_stock = emplacement;
  return ok;
}

bool ecrit_comptages(const std::vector<Comptage>& comptages, const Options& o, const std::string& date,
                     const Historique& h, const Progression& p, std::string& erreur) {
  ouvre(p, static_cast<long>(comptages.size()));
  // Works in two passes: declinations are written as their rows are met while the card totals are
  // gathered, then the cards are written. A failure in the second pass therefore leaves the
  // declinations updated.
  std::vector<Carte> cartes;
  for (const Comptage& c : comptages) {
    avance(p);
    if (c.article <= 0) continue;
    const double q = txt::val(c.quantite);
    auto it = std::find_if(cartes.begin(), cartes.end(), [&](const Carte& k) { return k.article == c.article; });
    if (it == cartes.end()) it = cartes.insert(cartes.end(), Carte{});
    it->article = c.article;
    Carte& k = *it;
    if (c.variante) {
      if (!ecrit_variante(c, q, o)) {
        erreur = "La déclinaison " + c.code + " de la fiche article " + std::to_string(c.article) +
                 " n'a pas pu être enregistrée.";
        ferme(p);
        return false;
      }
      // The first declination row drops any plain count gathered before it, and later plain rows
      // no longer change the quantity. A plain row of 4 followed by declinations of 2 and 3 gives
      // 5.00, not 9.00.
      if (!k.variantes) k.quantite = 0;
      k.variantes = true;
      k.quantite += q;
      k.texte = money::text(k.quantite, 2);
    } else if (!k.variantes) {
      k.quantite = q;
      k.texte = c.quantite;
    }
    // The last row of an article decides its price, whether it is a plain or a declination row.
    if (o.prix_achat) k.prix_achat = txt::val(c.prix_achat);
  }
  for (const Carte& k : cartes) {
    const bool ok = GES_ART::enregistre_article(k.article, [&](enr_article& a, enr_article_ext&) {
      a.stock = static_cast<float>(k.quantite);
      ecrit_sous_champ(a.zone_infos, infos_article::inv_quantite, h.quantite(a.reference, k.quantite, k.texte));
      if (k.prix_achat) a.prix_achat = *k.prix_achat;
      ecrit_sous_champ(a.zone_infos, infos_article::inv_date, date);
    });
    if (!ok) {
      erreur = "La fiche article " + std::to_string(k.article) + " n'a pas pu être enregistrée.";
      ferme(p);
      return false;
    }
  }
  ferme(p);
  return true;
}

}  // namespace

std::vector<double> taux_recap(const std::array<double, 21>& taux_familles) {
  std::vector<double> v;
  for (int f = 0; f < nombre_familles; ++f) {
    const double t = money::round(taux_familles[f], 2);
    // Rounding comes first, so that rates equal to two decimals share one column. Rates 20, 5.5,
    // 20 and 0 give 5.5, 20, 0; the closing 0 is added after the sort to keep the exempt column
    // last.
    if (t == 0 || std::find(v.begin(), v.end(), t) != v.end()) continue;
    v.push_back(t);
  }
  std::sort(v.begin(), v.end());
  v.push_back(0);
  return v;
}

std::string titre_taux(double taux) { return taux == 0 ? "(Exonéré)" : money::text(taux, 2) + " %"; }

Sommes sommes_familles(const std::vector<LigneRecap>& lignes, int decimales) {
  Sommes s;
  for (const LigneRecap& l : lignes) {
    const std::string f = txt::left(l.famille, 1);
    // Only the first character counts and it must be a capital from A to T, which keeps the index
    // between 0 and 19.
    if (f.size() != 1 || f[0] < 'A' || f[0] > 'T') continue;
    const int i = f[0] - 'A';
    s.quantites[i] += l.quantite;
    // Two lines of 1.3 at 2.59 are worth 3.367 each; at two decimals they add up to 3.37 + 3.37 =
    // 6.74, whereas rounding the sum would give 6.73.
    s.valeurs[i] += money::round(l.quantite * l.prix_achat, decimales);
  }
  return s;
}

double stock_a_date(const std::string& reference, const std::string& cle,
                    const std::vector<reparations_expert::MouvementRecalcul>& mouvements,
                    const std::vector<reparations_expert::MouvementRecalcul>& ventes) {
  double s = 0;
  // Day keys compare as text in date order, and the day itself is included. Entries of 10 and 5
  // with 4 sold by then give 11.
  for (const auto& m : mouvements)
    if (m.reference == reference && m.cle <= cle) s += m.quantite;
  for (const auto& v : ventes)
    if (v.reference == reference && v.cle <= cle) s -= v.quantite;
  return s;
}

bool valide(const std::vector<Comptage>& comptages, const Options& options, const std::string& date,
            const Progression& progression, std::string& erreur) {
  if (!gesart::ouvre_fichier_articles()) {
    erreur = "Le fichier articles n'a pas pu être ouvert.";
    return false;
  }
  // Nothing is written while a ticket is open: its lines have left the cards but not yet reached
  // the journal, and the recount that ends the validation would give them back.
  if (erreur = reparations_expert::refus_recalcul(); !erreur.empty()) return false;
  Historique h{CAISSE::date_aaaammjj(date), {}, {}};
  if (!reparations_expert::lit_historique_stock(h.mouvements, h.ventes, erreur)) return false;
  // The reset has to come before the counts, as it would otherwise wipe them out.
  if (options.remise_a_zero && !remet_a_zero(date, h, progression, erreur)) return false;
  if (!ecrit_comptages(comptages, options, date, h, progression, erreur)) return false;

  recfile::File& inv = quarn100::fichier_inventaire();
  enr_article tete = enr_article::decode(inv.read(1));
  tete.zone_infos = txt::pad_right(tete.zone_infos, 101);
  ecrit_sous_champ(tete.zone_infos, sommaire_inventaire::valide_le, dates::today());
  if (!tete.write(inv, 1)) {
    erreur = "L'en-tête de l'inventaire n'a pas pu être écrit : " + inv.error();
    return false;
  }

  // The card count sets the length of the progress bar for the recalculation, whose negative
  // result means failure.
  const long n = enr_article::decode(gesart::fichier_articles().read(1)).nb_fiches;
  ouvre(progression, n);
  const long r = reparations_expert::recalcule_stocks(m_switchi::lit_switch(kSwitchCumulDepuisDebut) == 1,
                                                      progression.avance, erreur);
  ferme(progression);
  return r >= 0;
}

}  // namespace inventaire
