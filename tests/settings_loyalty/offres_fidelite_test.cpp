// The loyalty gifts file's counted append, shared by several posts.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "common/base/globals.h"
#include "common/datafiles/Module7.h"
#include "common/datafiles/datafile_records.h"
#include "tests/support/tempdir.h"

namespace {

// Exercises the append of blank gifts to a data file whose record 1 holds the count, first from
// one process, then from forked ones competing for the file. The fixture resets the globals and
// points them at its own temporary directory, so each test starts without gifts and must open the
// file itself before creating any. Results are read back as raw records, not through the creating
// function.
class OffresFidelite : public ::testing::Test {
 protected:
  testsupport::TempDir donnees;
  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
  }
  // The file object is shared by the whole process and outlives the fixture, so it is closed
  // before the temporary directory goes.
  void TearDown() override { Module7::fichier_offres().close(); }
};

TEST_F(OffresFidelite, ANewGiftIsABlankRecordOfFamilyACountedInRecordOne) {
  ASSERT_TRUE(Module7::ouvre_offres_fidelite());
  std::string erreur;
  EXPECT_EQ(Module7::cree_offre_fidelite(erreur), 1);
  EXPECT_EQ(Module7::cree_offre_fidelite(erreur), 2);
  const recfile::File& f = Module7::fichier_offres();
  EXPECT_EQ(enr_article::read(f, 1).nb_fiches, 2);
  // Gift n sits in record n + 1, so gift 2 is record 3.
  const std::string r = f.read(3);
  EXPECT_EQ(r.substr(0, 15), std::string(15, ' '));
  EXPECT_EQ(r.substr(103, 2), "A ");
  EXPECT_EQ(recfile::get_f32(r, 71), 0.0f);
  EXPECT_EQ(recfile::get_i32(r, 105), 0);
}

TEST_F(OffresFidelite, ABusyFileCreatesNothingAndSaysWhy) {
  ASSERT_TRUE(Module7::ouvre_offres_fidelite());
  recfile::File autre(donnees.file(Module7::nom_offres), enr_article::size);
  auto verrou = autre.lock();
  ASSERT_TRUE(verrou.owns());
  const pid_t p = fork();
  if (p == 0) {
    // Another post holding the file's lock: this one waits its time, then gives up.
    std::string erreur;
    Module7::ouvre_offres_fidelite();
    const int32_t n = Module7::cree_offre_fidelite(erreur);
    // _exit ends the child without running destructors, which leaves the parent's temporary
    // directory and lock object alone.
    _exit(n == 0 && !erreur.empty() ? 0 : 1);
  }
  int statut = 0;
  ASSERT_EQ(waitpid(p, &statut, 0), p);
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  EXPECT_EQ(enr_article::read(autre, 1).nb_fiches, 0);
  // Record 1 may or may not exist yet; a second record would be a gift.
  EXPECT_LE(autre.count(), 1);
}

TEST_F(OffresFidelite, TwoPostsCreatingFiftyGiftsEachLeaveAHundred) {
  pid_t posts[2];
  for (pid_t& p : posts) {
    p = fork();
    if (p == 0) {
      std::string erreur;
      // Each child opens the file after the fork; status 2 means the open failed, 1 a refused
      // creation.
      if (!Module7::ouvre_offres_fidelite()) _exit(2);
      for (int i = 0; i < 50; ++i)
        if (Module7::cree_offre_fidelite(erreur) == 0) _exit(1);
      _exit(0);
    }
  }
  for (pid_t p : posts) {
    int statut = 0;
    ASSERT_EQ(waitpid(p, &statut, 0), p);
    EXPECT_EQ(WEXITSTATUS(statut), 0);
  }
  recfile::File f(donnees.file(Module7::nom_offres), enr_article::size);
  EXPECT_EQ(enr_article::read(f, 1).nb_fiches, 100);
  // 100 gifts plus the counting record.
  EXPECT_EQ(f.count(), 101);
  for (long n = 2; n <= 101; ++n) EXPECT_EQ(enr_article::read(f, n).code_famille, "A ") << n;
}

}  // namespace
