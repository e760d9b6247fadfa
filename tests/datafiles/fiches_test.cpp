// Customer and supplier files, invoices by month and stock movements.
#include <climits>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/base/text.h"
#include "common/stores/reparation.h"
#include "tests/datafiles/fixture.h"

namespace {

class FichesTest : public DonneesTest {};

TEST_F(FichesTest, NewCustomerAndSupplierFilesGetTheirFirstCard) {
  // No file exists yet, so this opening creates it. Record 1 is the header, with the number of
  // cards at offset 254, and card n sits in record n + 1, so the first card is read from record 2.
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  EXPECT_EQ(g.nb_fiches_clients, 1);
  EXPECT_EQ(recfile::get_i32(record("W_CAI038.WDO", 1024, 1), 254), 1);
  std::string c = record("W_CAI038.WDO", 1024, 2);
  // The code fills 15 characters and the name 40: "Clients Divers" has 14, hence the 26 spaces and
  // the 55 characters compared.
  EXPECT_EQ(c.substr(0, 55), "0001           Clients Divers" + std::string(26, ' '));
  EXPECT_EQ(recfile::get_i32(c, 254), 0);
  EXPECT_EQ(c.substr(304, 126), std::string(126, ' '));
  EXPECT_EQ(g.fiche_client.nom, "Clients Divers");

  // A second opening must find the header and leave the file byte for byte as it was, with no
  // second first card.
  const std::string avant = testsupport::read_all(fichier("W_CAI038.WDO"));
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  EXPECT_EQ(testsupport::read_all(fichier("W_CAI038.WDO")), avant);
  EXPECT_EQ(g.nb_fiches_clients, 1);

  // The name is a marker: opening the supplier file must not load its card into the customer
  // buffer in `g`.
  g.fiche_client.nom = "Martin";
  ASSERT_TRUE(GES_CLI::ouvre_fournisseurs());
  EXPECT_EQ(g.nb_fournisseurs, 1);
  EXPECT_EQ(record("W_CAI041.WDO", 1024, 2).substr(0, 26), "0001           Fournisseur");
  EXPECT_EQ(g.fiche_client.nom, "Martin");
}

TEST_F(FichesTest, InvoiceFileOfAMonth) {
  ASSERT_TRUE(CAISSE::ouvre_factures_periode("0324"));
  std::string h = record("W_FX0324.wdo", 1024, 1);
  // The test clock stands at 5 March 2024, so the date after the mark is month first.
  EXPECT_EQ(h.substr(15, 16), "#INIT#03-05-2024");
  EXPECT_EQ(recfile::get_i32(h, 254), 0);
  EXPECT_EQ(g.fiche_facture.nb_fiches, 0);

  // A month that already has invoices keeps its header; the buffer gives its count.
  recfile::put_text(h, 15, 40, "#INIT#01-02-2024");
  recfile::put_i32(h, 254, 3);
  recfile::File f(fichier("W_FX0324.wdo"), 1024);
  f.write(1, h);
  // Record 4 makes the file long enough for the three invoices the header now counts, as invoice n
  // follows the header.
  f.write(4, std::string(1024, ' '));
  ASSERT_TRUE(CAISSE::ouvre_factures_periode("0324"));
  EXPECT_EQ(record("W_FX0324.wdo", 1024, 1), h);
  EXPECT_EQ(g.fiche_facture.nb_fiches, 3);

  // Anything but four digits is refused before it reaches a file name.
  EXPECT_FALSE(CAISSE::ouvre_factures_periode("../x"));
  EXPECT_FALSE(CAISSE::erreur_factures_periode().empty());
  EXPECT_EQ(taille("W_FX../x.wdo"), 0);
}

TEST_F(FichesTest, StockMovementsAreCountedInRecordOne) {
  g.num_poste = 3;
  g.utilisateur_courant = 7;
  ASSERT_TRUE(CAISSE::ouvre_receptions());
  // The movement's number is returned, counted from 1, and movement n goes to record n + 1. Offset
  // 48 holds the count in record 1 but the post in a movement.
  EXPECT_EQ(CAISSE::ajoute_mouvement_stock(CAISSE::mouvement_du_poste("REF1", 12, 1.25)), 1);
  EXPECT_EQ(recfile::get_i32(record("W_CAIREC.WDO", 64, 1), 48), 1);
  // Date, time and reference take 10, 5 and 15 characters; here the date is day first.
  EXPECT_EQ(record("W_CAIREC.WDO", 64, 2).substr(0, 30), "05-03-202410:20REF1           ");

  // A quick exit of 3 units from the sales screen.
  EXPECT_EQ(CAISSE::ajoute_mouvement_stock(CAISSE::mouvement_du_poste("REF1", -3, 1.25, "RAYON", "casse")), 2);
  std::string m = record("W_CAIREC.WDO", 64, 3);
  EXPECT_EQ(recfile::get_f32(m, 36), -3.0f);
  EXPECT_EQ(recfile::get_f64(m, 40), 1.25);
  EXPECT_EQ(recfile::get_i32(m, 48), 3);
  EXPECT_EQ(recfile::get_i16(m, 52), 7);
  EXPECT_EQ(m.substr(54, 10), "casse     ");
  EXPECT_EQ(m.substr(30, 6), "RAYON ");
}

}  // namespace

namespace {

// A customer file whose header counts no card, or more cards than it holds: reported once with a
// copy beside, never written over, and only the cards present are counted.
TEST_F(FichesTest, ACustomerCountTheFileCannotHoldIsReportedAndNeverWrittenOver) {
  std::vector<std::string> rapports;
  regle_signale_reparation([&](const std::string& t) { rapports.push_back(t); });
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  // With card 1 made by the opening, this gives six cards in seven records. The header count is
  // set by hand below.
  for (int k = 2; k <= 6; ++k) {
    enr_fiche c;
    c.code = txt::zeros(k, 4);
    c.nom = "Client " + std::to_string(k);
    ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), k + 1));
  }
  GES_CLI::fichier_clients().close();
  struct Cas {
    int32_t compte;
    int32_t lues;
  };
  // Counts of zero or less give no cards; counts too high fall back to the six present. INT32_MAX
  // is the case where adding one for the header would overflow 32 bits.
  for (const Cas& c : {Cas{0, 0}, Cas{-3, 0}, Cas{1000000, 6}, Cas{INT32_MAX, 6}}) {
    SCOPED_TRACE(c.compte);
    std::string fichier_clients = testsupport::read_all(fichier("W_CAI038.WDO"));
    recfile::put_i32(fichier_clients, 254, c.compte);
    testsupport::write_all(fichier("W_CAI038.WDO"), fichier_clients);
    rapports.clear();
    // The opening reports failure and still sets the count of readable cards.
    EXPECT_FALSE(GES_CLI::ouvre_clients());
    EXPECT_EQ(g.nb_fiches_clients, c.lues);
    EXPECT_TRUE(testsupport::read_all(fichier("W_CAI038.WDO")) == fichier_clients) << "never written over";
    ASSERT_EQ(rapports.size(), 1u);
    EXPECT_NE(rapports[0].find("Le fichier W_CAI038.WDO est endommagé : son en-tête compte"), std::string::npos)
        << rapports[0];
    EXPECT_NE(rapports[0].find("copie : "), std::string::npos) << rapports[0];
    GES_CLI::fichier_clients().close();
  }
  // The callback refers to the local `rapports`, so it must not outlive this test.
  regle_signale_reparation(nullptr);
}

}  // namespace
