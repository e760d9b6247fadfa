// The maintenance unit's files shared between posts: the notes reset over the article file and
// the first entry of the parameter lists, each against another post writing at the same time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "tests/support/autre_poste.h"
#include "tests/support/tempdir.h"
#include "till/maintenance/W_PARADI.h"
#include "till/maintenance/bbignote.h"

namespace {

class Fichiers : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = dir.path();
    dates::set_clock([] { return dates::DateTime{{2024, 3, 5}, 10, 20, 30}; });
    gesart::ferme_fichier_articles();
    bbignote::ferme_fichiers();
  }
  void TearDown() override {
    gesart::ferme_fichier_articles();
    bbignote::ferme_fichiers();
    W_PARADI::fichier_listes_parametres().close();
    dates::set_clock(nullptr);
  }
};

// The notes file is new: the articles lose their links to notes, and a stock change another
// post makes under the article's lock at the same time is kept.
TEST_F(Fichiers, NotesResetKeepsAStockChangeMadeMeanwhile) {
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  ASSERT_EQ(GES_ART::cree_article("PAIN"), 1);
  recfile::File autre(dir.file(gesart::nom_articles), 256);
  std::string a = autre.read(2);
  recfile::put_i32(a, 222, 7);  // a link to note 7
  ASSERT_TRUE(autre.write(2, a));

  testsupport::AutrePoste poste(dir.file(gesart::nom_articles), 256, 2, [](std::string& octets) {
    enr_article article = enr_article::decode(octets);
    article.stock += 1;
    octets = article.encode();
  });
  EXPECT_TRUE(bbignote::ouvre_notes_articles());
  poste.termine();
  const enr_article fin = enr_article::read(autre, 2);
  EXPECT_EQ(fin.stock, 1.0f);
  EXPECT_EQ(fin.no_memo_notes, 0);
}

// Posts adding the first entry of an empty file at once: every entry is counted.
TEST_F(Fichiers, FirstEntriesFromSeveralPostsAreAllCounted) {
  constexpr int postes = 6;
  for (int essai = 0; essai < 10; ++essai) {
    const std::string dossier = dir.path() + "essai" + std::to_string(essai) + "/";
    ASSERT_EQ(::mkdir(dossier.c_str(), 0755), 0);
    std::vector<pid_t> fils;
    for (int p = 0; p < postes; ++p) {
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        g.chemin_donnees = dossier;
        ::_exit(W_PARADI::ouvre_listes_parametres() && W_PARADI::ajoute_entree(8412, "poste") > 0 ? 0 : 1);
      }
      fils.push_back(pid);
    }
    for (pid_t pid : fils) {
      int etat = 0;
      ::waitpid(pid, &etat, 0);
      ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    }
    g.chemin_donnees = dossier;
    ASSERT_TRUE(W_PARADI::ouvre_listes_parametres());
    EXPECT_EQ(W_PARADI::nombre_entrees(), postes) << essai;
    EXPECT_EQ(W_PARADI::textes_liste(8412).size(), size_t(postes)) << essai;
  }
}

}  // namespace
