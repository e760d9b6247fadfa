// One day holding a customer's credit settlement, read by the four reports of tickets and
// takings: the day's report, the period recap, the average basket and the monthly tables give
// the same ticket count and takings, the settlement being money received, not a sale.
#include "common/datafiles/journal_records.h"
#include "common/documents/rapport_outils.h"
#include "settings/statistiques/panier_moyen.h"
#include "tests/documents/rapports_fixture.h"
#include "till/statistics/tableaux_mensuels.h"

namespace {

class ReglementCredit : public RapportsTest {};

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
  // 20.60 of takings over 3 tickets (1, 2 and 4).
  const std::vector<std::string> x = rapport('X');
  EXPECT_TRUE(contient(x, "Total de la journée.      20.60"));
  EXPECT_TRUE(contient(x, "Tickets    3 / Moyenne     6.87"));

  const std::vector<std::string> r = recap("05-01-2025", "05-01-2025");
  EXPECT_TRUE(contient(r, "Total de la période.      20.60"));
  EXPECT_TRUE(contient(r, "Tickets    3 / Moyenne     6.87"));

  panier_moyen::Tableau panier = panier_moyen::vide(2025);
  {
    rapport::LectureBlocs journal(CAISSE::fichier_journal().path(), enr_journal_ventes::size);
    for (long i = 1; i <= CAISSE::nombre_lignes_journal(); ++i)
      panier_moyen::ajoute(panier, journal.enregistrement(i + 1));
  }
  ASSERT_TRUE(panier_moyen::termine(panier));
  EXPECT_EQ(panier.tickets, 3);
  EXPECT_NEAR(panier.chiffre, 20.60, 1e-9);
  EXPECT_EQ(panier.cellule(3, 5), "6.87");

  tableaux_mensuels::Analyse mensuel;
  tableaux_mensuels::analyse(mensuel, CAISSE::fichier_journal().path(), "01-2025", {}, {});
  EXPECT_NEAR(mensuel.valeur(5, 1), 20.60, 1e-9);
  EXPECT_EQ(mensuel.valeur(5, 60), 3);
  EXPECT_EQ(mensuel.valeur(5, 56), 7);  // the settlements, as money received
}

}  // namespace
