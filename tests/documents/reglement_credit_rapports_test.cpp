// One day holding a customer's credit settlement, read by the four reports of tickets and
// takings: the day's report (its X and its Z), the period recap, the average basket and the
// monthly tables give the same ticket count and takings, the settlement being money received,
// not a sale.
#include <algorithm>
#include <string>
#include <vector>

#include "common/datafiles/journal_records.h"
#include "common/documents/rapport_outils.h"
#include "common/stores/m_switchi.h"
#include "settings/statistiques/panier_moyen.h"
#include "tests/documents/rapports_fixture.h"
#include "tests/support/journee_genres.h"
#include "till/statistics/tableaux_mensuels.h"

namespace {

class ReglementCredit : public RapportsTest {
 protected:
  // The average basket of the whole journal.
  static bool panier_du_journal(panier_moyen::Tableau& panier) {
    rapport::LectureBlocs journal(CAISSE::fichier_journal().path(), enr_journal_ventes::size);
    for (long i = 1; i <= CAISSE::nombre_lignes_journal(); ++i)
      panier_moyen::ajoute(panier, journal.enregistrement(i + 1));
    return panier_moyen::termine(panier);
  }
};

TEST_F(ReglementCredit, TheFourReportsCountTheSalesAloneAlike) {
  LigneJournal reglement = vente(3, "", " ", 0, "", "", "");
  reglement.l.libelle = "(Regl:CREDIT:5.00)";
  // A sale and a settlement on one ticket: the sale counts, the ticket does not.
  LigneJournal reglement_mixte = vente(5, "", " ", 0, "", "", "");
  reglement_mixte.l.libelle = "(Regl:CREDIT:2.00)";
  ASSERT_GT(ecrit_journal({
                vente(1, "Vin", "B", 10),
                total(1, "ESP", 10),
                vente(2, "Pain", "A", 2.6),
                vente(2, "Café", "B", 4),
                total(2, "CB ", 6.6),
                reglement,
                total(3, "ESP", 5),
                vente(4, "Sel", "A", 1),
                total(4, "ESP", 1),
                vente(5, "Thé", "A", 3),
                reglement_mixte,
                total(5, "ESP", 5),
            }),
            0);
  // 20.60 of takings over 3 tickets (1, 2 and 4), 5 articles. The settlement lines keep the blank
  // kind the till writes them with, which the Z's family letters hold: the Z counts them no more
  // than the X does, prints each once, and says of the day what the X says.
  m_switchi::ecrit_switch(109, 1);
  std::vector<std::string> x;
  for (const char lettre : {'X', 'Z'}) {
    SCOPED_TRACE(lettre);
    const std::vector<std::string> jour = rapport(lettre);
    EXPECT_TRUE(contient(jour, "Total de la journée.      20.60"));
    EXPECT_TRUE(contient(jour, "Tickets    3 / Moyenne     6.87"));
    EXPECT_TRUE(contient(jour, "Nb d'articles       :      5.00"));
    EXPECT_EQ(std::count_if(jour.begin(), jour.end(),
                            [](const std::string& l) { return l.find("(Regl:CREDIT:") != std::string::npos; }),
              2);
    if (lettre == 'X') {
      x = jour;
      continue;
    }
    ASSERT_EQ(jour.size(), x.size());
    for (size_t k = 0; k < jour.size(); ++k) {
      if (jour[k].find("'Z'") == std::string::npos) {
        EXPECT_EQ(jour[k], x[k]) << k;
      }
    }
  }

  const std::vector<std::string> r = recap("05-01-2025", "05-01-2025");
  EXPECT_TRUE(contient(r, "Total de la période.      20.60"));
  EXPECT_TRUE(contient(r, "Tickets    3 / Moyenne     6.87"));

  panier_moyen::Tableau panier = panier_moyen::vide(2025);
  ASSERT_TRUE(panier_du_journal(panier));
  EXPECT_EQ(panier.tickets, 3);
  EXPECT_NEAR(panier.chiffre, 20.60, 1e-9);
  EXPECT_EQ(panier.cellule(3, 5), "6.87");

  tableaux_mensuels::Analyse mensuel;
  tableaux_mensuels::analyse(mensuel, CAISSE::fichier_journal().path(), "01-2025", {}, {});
  EXPECT_NEAR(mensuel.valeur(5, 1), 20.60, 1e-9);
  EXPECT_EQ(mensuel.valeur(5, 60), 3);
  EXPECT_EQ(mensuel.valeur(5, 56), 7);  // the settlements, as money received
}

// The day of every kind of line: the sale and the credit note's ticket make 27.00 over 2 tickets
// in each report; the "(Regl:CREDIT" lines, the depositor payout's among them, count as money
// on an account, their tickets as none.
TEST_F(ReglementCredit, TheDayOfEveryLineKindGivesTheSameSalesInEachReport) {
  std::vector<LigneJournal> jour;
  for (const enr_journal_ventes& l : journee_genres::lignes("05-01-2025")) jour.push_back({l, ""});
  ASSERT_GT(ecrit_journal(jour), 0);
  for (const char lettre : {'X', 'Z'}) {
    SCOPED_TRACE(lettre);
    const std::vector<std::string> r = rapport(lettre);
    for (const char* l :
         {"A - Boissons........ -    -5.00", "B - Epicerie........ -    32.00", "Total de la journée.      27.00",
          "Tickets    2 / Moyenne    13.50", "Total encaissements :     34.00", "Paiments avoirs     :     -5.00",
          "Entrées Caisse......      34.00", "Règlement Crédits...      32.00", "--ACH--N° 00003-----    25.00--"})
      EXPECT_TRUE(contient(r, l)) << l;
  }
  const std::vector<std::string> r = recap("05-01-2025", "05-01-2025");
  for (const char* l : {"Total de la période.      27.00", "Tickets    2 / Moyenne    13.50",
                        "Total encaissements :     34.00", "Règlement Crédits...      32.00"})
    EXPECT_TRUE(contient(r, l)) << l;

  panier_moyen::Tableau panier = panier_moyen::vide(2025);
  ASSERT_TRUE(panier_du_journal(panier));
  EXPECT_EQ(panier.tickets, 2);
  EXPECT_NEAR(panier.chiffre, 27, 1e-9);

  tableaux_mensuels::Analyse mensuel;
  tableaux_mensuels::analyse(mensuel, CAISSE::fichier_journal().path(), "01-2025", {}, {});
  EXPECT_NEAR(mensuel.valeur(5, 1), 27, 1e-9);
  EXPECT_EQ(mensuel.valeur(5, 60), 2);
  EXPECT_EQ(mensuel.valeur(5, 56), 7);
}

}  // namespace
