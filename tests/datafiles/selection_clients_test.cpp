// The post's customer selection: its lines, the customers it still names, its rewriting.
#include "common/datafiles/selection_clients.h"

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/GES_CLI.h"
#include "tests/datafiles/fixture.h"

namespace {

class SelectionClients : public DonneesTest {
 protected:
  void SetUp() override {
    DonneesTest::SetUp();
    // Comes after the base SetUp, which resets `g` and would clear the path. The program folder is
    // separate from the data folder.
    g.chemin_programme = programme.path();
  }
  void TearDown() override {
    g.chemin_programme.clear();
    DonneesTest::TearDown();
  }
  testsupport::TempDir programme;
};

TEST_F(SelectionClients, LinesReadAndWritten) {
  // The number stands before "#MD#" and the amount, kept as text, after it. An empty or unreadable
  // line gives customer 0.
  struct Cas {
    const char* ligne;
    int32_t client;
    bool avec_montant;
    const char* montant;
  } cas[] = {{"42", 42, false, ""},
             {"00042#MD#123.45", 42, true, "123.45"},
             {" 7 ", 7, false, ""},
             {"", 0, false, ""},
             {"abc", 0, false, ""}};
  for (const Cas& c : cas) {
    const selection_clients::Ligne l = selection_clients::lit_ligne(c.ligne);
    EXPECT_EQ(l.client, c.client) << c.ligne;
    EXPECT_EQ(l.avec_montant, c.avec_montant) << c.ligne;
    EXPECT_EQ(l.montant, c.montant) << c.ligne;
  }
  // Without an amount the number is written bare; with one it is padded to five digits.
  EXPECT_EQ(selection_clients::ecrit_ligne({42, "", false}), "42");
  EXPECT_EQ(selection_clients::ecrit_ligne({42, "123.45", true}), "00042#MD#123.45");
}

TEST_F(SelectionClients, FileInTheProgramFolderReplacedWhole) {
  // A missing file gives no value, whereas a file without lines, as at the end of this test, gives
  // an empty selection.
  EXPECT_FALSE(selection_clients::lit().has_value());
  ASSERT_TRUE(selection_clients::ecrit({{42, "123.45", true}, {12, "-20.00", true}}));
  EXPECT_EQ(testsupport::read_all(programme.file("qzliscll.wdo")), "00042#MD#123.45\r\n00012#MD#-20.00\r\n");
  ASSERT_TRUE(selection_clients::ecrit_numeros({7, 42}));
  // The new content is shorter, so a leftover of the earlier lines would show here.
  EXPECT_EQ(testsupport::read_all(programme.file("qzliscll.wdo")), "7\r\n42\r\n");
  ASSERT_TRUE(selection_clients::ecrit_numeros({}));
  ASSERT_TRUE(selection_clients::lit().has_value());
  EXPECT_TRUE(selection_clients::lit()->empty());
}

TEST_F(SelectionClients, DeletedAndMissingCustomersAreSkipped) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  recfile::File& f = GES_CLI::fichier_clients();
  enr_fiche c = GES_CLI::lit_fiche_client(1);
  for (int n = 2; n <= 3; ++n) {
    // A name starting with "(NUL)" marks a deleted customer. Customer n is in record n + 1.
    c.nom = n == 2 ? "(NUL)Durand" : "Martin";
    ASSERT_TRUE(c.write(f, n + 1));
  }
  std::string entete = f.read(1);
  // The header must count the two added cards for customer 3 to be within range.
  recfile::put_i32(entete, 254, 3);
  ASSERT_TRUE(f.write(1, entete));
  // 3 is kept, 2 is deleted, 1 is kept without its amount, and 9 is beyond the count. The result
  // follows the order of the lines, hence 3 before 1.
  testsupport::write_all(programme.file("qzliscll.wdo"), "3\r\n2\r\n00001#MD#5.00\r\n9\r\n");
  const auto clients = selection_clients::clients_presents();
  ASSERT_TRUE(clients.has_value());
  EXPECT_EQ(*clients, (std::vector<int32_t>{3, 1}));
}

}  // namespace
