// The maintenance unit's files shared between posts: the notes reset over the article file and
// the first entry of the parameter lists, each while another post holds the file.
#include <gtest/gtest.h>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/maintenance/W_PARADI.h"
#include "tests/support/autre_poste.h"
#include "tests/support/tempdir.h"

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
  ASSERT_TRUE(gesart::fichier_articles().is_open());  // without the base cards: articles from 1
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

// The first entry of an empty file waits for the post that holds the file: nothing is written
// under it, so that post's entry and count stay, and this one comes after.
TEST_F(Fichiers, FirstEntryWaitsForAnotherPostAddingItsOwn) {
  const std::string chemin = dir.file(W_PARADI::nom_listes_parametres);
  long vu_sous_le_verrou = -1;
  {
    testsupport::AutrePoste poste(chemin, enr_liste_parametres::size, 1, [&](std::string& entete) {
      recfile::File vue(chemin, enr_liste_parametres::size);
      vu_sous_le_verrou = vue.count();
      enr_liste_parametres e;
      e.texte = "autre poste";
      e.numero_liste = W_PARADI::liste_textes_mouvements;
      vue.write(2, e.encode());
      entete = enr_liste_parametres{}.encode();
      recfile::put_i32(entete, W_PARADI::offset_nombre_entrees, 1);
    });
    ASSERT_TRUE(W_PARADI::ouvre_listes_parametres());
    EXPECT_EQ(W_PARADI::ajoute_entree(W_PARADI::liste_textes_mouvements, "ce poste"), 2);
  }
  EXPECT_EQ(vu_sous_le_verrou, 0);
  EXPECT_EQ(W_PARADI::nombre_entrees(), 2);
  std::vector<std::string> textes;
  for (const std::string& t : W_PARADI::textes_liste(W_PARADI::liste_textes_mouvements)) textes.push_back(txt::trim(t));
  EXPECT_EQ(textes, (std::vector<std::string>{"autre poste", "ce poste"}));
}

}  // namespace
