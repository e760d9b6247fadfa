/*
 * Prints a receipt-width report of the zero-amount sales lines of a period, valued at today's
 * article price. One pass over the sales journal keeps the free lines, looks up each price, and
 * adds quantity, value and value per family. With detail on, lines are printed during that pass,
 * so they come out above the totals. The family sums then go through the shared globals in g,
 * where IMP_LIST::regroupe_taux_tva leaves the per-rate amounts for the tax block.
 */
#include "common/datafiles/journal_records.h"
#include "common/documents/gratuits.h"

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "common/framework/form97.h"
#include "common/framework/mod_infobiul.h"
#include "common/peripherals/ges_usb.h"

namespace IMP_LIST {

namespace {

using rapport::blanc;
using rapport::ligne;
using rapport::montant;
using rapport::R;
using rapport::zeros;

const std::string tirets_gratuits(31, '-');
const std::string filet = std::string(22, ' ') + "---------";

bool demande_detail() {
  boite_message::message("Voulez vous le détail des différents offerts ?", 4);
  return g.msg_reponse == 6;
}

// Besides a zero amount, a line needs an article reference and a label that does not start with
// "-"; total records fail the "L" test.
bool gratuit(const enr_journal_ventes& l) {
  return l.type == "L" && rapport::genre(l) != "SCA" && !txt::trim(l.reference).empty() && l.montant == 0 &&
         !genre_sur_compte(genre_ligne(l)) && !txt::starts_with(l.libelle, "-");
}

}  // namespace

void edite_gratuits() {
  const bool detail = demande_detail();
  const bool journal = CAISSE::ouvre_journal();
  if (!journal) mod_infobiul::affiche_bulle(CAISSE::erreur_journal(), "1");
  // The dates are turned into keys that compare as text in date order; both end days are included.
  const std::string debut = rapport::cle(g.date_debut_etat), fin = rapport::cle(g.date_fin_etat);

  ges_usb::debut_impression();
  if (g.ticket_virtuelle != -1) GES_FACT::imprime_entete_ticket();
  ligne(tirets_gratuits);
  ligne("      Edition des Gratuits");
  ligne("  du " + g.date_debut_etat + " au " + g.date_fin_etat);
  ligne(tirets_gratuits);

  double nombre = 0, valeur = 0;
  std::array<double, 20> familles{};
  std::string dernier_ticket;
  // The sale price of each reference met, read once; none for an article not in the index.
  std::map<std::string, std::optional<double>> prix_articles;
  // With an unopened journal the loop does not run, and the report still prints with zero totals.
  const long n = journal ? CAISSE::nombre_lignes_journal() : 0;
  rapport::LectureBlocs lecture(CAISSE::fichier_journal().path(), 192);
  Module8::ouvre_barre_progression_simple(n);
  for (long k = 1; k <= n; ++k) {
    const enr_journal_ventes l = enr_journal_ventes::decode(lecture.enregistrement(k + 1));
    Module8::avance_barre_progression_simple();
    const std::string d = rapport::cle(l.date);
    if (d < debut || d > fin || !gratuit(l)) continue;
    auto prix = prix_articles.find(l.reference);
    if (prix == prix_articles.end()) {
      const int32_t a = GES_ART::cherche_article(l.reference);
      // The index position counts from 0 and the records from 1, hence a + 1. An absent article is
      // stored as an empty price, so it is not searched again.
      prix = prix_articles.emplace(l.reference, a < 0 ? std::optional<double>()
                                                      : enr_article::read(gesart::fichier_articles(), a + 1).prix_vente)
                 .first;
    }
    // Leaves before the sums, so an article without a price is missing from the count as well as
    // the value.
    if (!prix->second) continue;
    const double v = l.quantite * *prix->second;
    nombre += l.quantite;
    valeur += v;
    familles[rapport::famille(rapport::genre(l))] += v;
    if (!detail) continue;
    // The date is part of the key, so equal numbers on different days get separate headings.
    const std::string ticket = txt::left(l.date, 10) + std::to_string(l.num_ticket);
    if (ticket != dernier_ticket) {
      ligne("-- Ticket:" + txt::left(txt::pad_right(l.date, 10), 10) + " : " + zeros(l.num_ticket, 5) + " --");
      dernier_ticket = ticket;
    }
    // 22 characters of text plus 9 of amount fill the 31 columns; "2 x " leaves 18 for the label.
    ligne(txt::left(rapport::fixe(l.quantite, 0) + " x " + txt::pad_right(l.libelle, 40) + std::string(30, ' '), 22) +
          R(montant(v), 9));
  }

  ligne(filet);
  ligne("Nb d'articles         " + R(montant(nombre), 9));
  ligne(filet);
  ligne("Valeur Totale TTC     " + R(montant(valeur), 9));
  blanc();
  ligne("*********  Dont " + g.libelle_taxe + "  **********");
  for (int f = 0; f < 20; ++f) g.tab_montants_list[f] = familles[f];
  IMP_LIST::regroupe_taux_tva();
  for (int k = 1; k <= g.nb_taux_regroupes; ++k) {
    const double total = g.montants_regroupes[k], taux = g.taux_regroupes[k];
    // Prices include tax: 12.00 at 20 % gives base 10.00 and tax 2.00. Taking the tax as the
    // difference makes both add up to the total.
    const double base = rapport::arrondi(total / (1 + taux / 100));
    if (base == 0) continue;
    char t[32];
    std::snprintf(t, sizeof t, "%05.2f", taux);
    ligne("Ht:" + R(montant(base), 9) + "  (" + t + "%) " + R(montant(total - base), 8));
  }
  blanc();
  for (int k = 0; k < g.ticket_sauts_avant_coupe; ++k) blanc();
  ges_usb::fin_impression();
  Module8::ferme_barre_progression();
  g.sous_titre_etat = " ";
}

}  // namespace IMP_LIST
