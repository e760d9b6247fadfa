// The letterhead stores: a new store's default lines, a store left as it is, and a lost mark
// rewritten without losing the lines.
#include "common/base/dates.h"
#include "common/documents/entete_document.h"
#include "common/stores/reparation.h"
#include "fixture.h"

namespace {

// Opens the two letterhead stores through GESENTE in the fixture's data folder and reads their
// records back with lit, numbered from 1. SetUp registers a callback that puts repair messages
// into reparations, so a test can tell a new or untouched store from a repaired one. TearDown
// removes that callback, which holds this, and closes both files before the base fixture is torn
// down.
class EnteteDocument : public DocumentsTest {
 protected:
  std::vector<std::string> reparations;
  void SetUp() override {
    DocumentsTest::SetUp();
    regle_signale_reparation([this](const std::string& t) { reparations.push_back(t); });
  }
  void TearDown() override {
    regle_signale_reparation(nullptr);
    GESENTE::fichier_entete_document().close();
    GESENTE::fichier_entete_graphique().close();
    DocumentsTest::TearDown();
  }
  static enr_entete_document lit(recfile::File& f, long r) { return enr_entete_document::read(f, r); }
};

TEST_F(EnteteDocument, NewStoresGetTheirDefaultLines) {
  ASSERT_TRUE(GESENTE::ouvre_entete_document());
  // 26112 bytes are 102 records of 256; record 102 carries INIT as record 1 does.
  EXPECT_EQ(testsupport::read_all(data.file("W_FIC032.WDO")).size(), 26112u);
  recfile::File& a4 = GESENTE::fichier_entete_document();
  EXPECT_EQ(txt::rtrim(lit(a4, 1).texte), "#INIT#01-05-2025");
  EXPECT_EQ(txt::rtrim(lit(a4, 1).police), "INIT");
  EXPECT_EQ(lit(a4, 2).x, 500);
  EXPECT_EQ(lit(a4, 2).y, 100);
  EXPECT_EQ(lit(a4, 2).taille, 8.0f);
  EXPECT_EQ(txt::rtrim(lit(a4, 2).police), "Arial");
  EXPECT_EQ(lit(a4, 9).y, 1850);
  for (long r = 10; r <= 13; ++r) EXPECT_EQ(txt::rtrim(lit(a4, r).police), "#FINL#") << r;
  EXPECT_EQ(txt::rtrim(lit(a4, 102).police), "INIT");

  ASSERT_TRUE(GESENTE::ouvre_entete_graphique());
  recfile::File& gr = GESENTE::fichier_entete_graphique();
  EXPECT_EQ(gr.count(), 102);
  for (long r = 2; r <= 13; ++r) {
    // From 100 for record 2 to 100 + 230 * 11 = 2630 for record 13.
    EXPECT_EQ(lit(gr, r).y, 100 + 230 * (r - 2)) << r;
    EXPECT_EQ(lit(gr, r).taille, 9.0f) << r;
    EXPECT_EQ(txt::rtrim(lit(gr, r).police), "Arial") << r;
  }
  EXPECT_EQ(lit(gr, 25).taille, 8.0f);
  EXPECT_TRUE(reparations.empty());
}

TEST_F(EnteteDocument, AMarkedStoreIsLeftAndALostMarkKeepsTheLines) {
  ASSERT_TRUE(GESENTE::ouvre_entete_document());
  enr_entete_document l = lit(GESENTE::fichier_entete_document(), 2);
  l.texte = "Boulangerie du Port";
  ASSERT_TRUE(l.write(GESENTE::fichier_entete_document(), 2));
  // Another day on the clock: a mark written again by the second opening would read 02-07-2025.
  dates::set_clock([] { return dates::DateTime{{2025, 2, 7}, 9, 0, 0}; });
  ASSERT_TRUE(GESENTE::ouvre_entete_document());
  EXPECT_EQ(txt::rtrim(lit(GESENTE::fichier_entete_document(), 1).texte), "#INIT#01-05-2025");
  EXPECT_TRUE(reparations.empty());

  enr_entete_document abime = lit(GESENTE::fichier_entete_document(), 1);
  abime.texte = "xx";
  ASSERT_TRUE(abime.write(GESENTE::fichier_entete_document(), 1));
  ASSERT_TRUE(GESENTE::fichier_entete_document().truncate(20));
  ASSERT_TRUE(GESENTE::ouvre_entete_document());
  recfile::File& f = GESENTE::fichier_entete_document();
  EXPECT_EQ(txt::rtrim(lit(f, 1).texte), "#INIT#02-07-2025");
  EXPECT_EQ(txt::rtrim(lit(f, 2).texte), "Boulangerie du Port");
  EXPECT_EQ(f.count(), 102);
  EXPECT_EQ(txt::rtrim(lit(f, 102).police), "INIT");
  EXPECT_EQ(reparations.size(), 1u);
}

}  // namespace
