// Several posts at once: 8 processes create articles, append index entries and movements, and
// add stock at one location; nothing may be lost or overwritten.
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "tests/datafiles/fixture.h"
#include "tests/support/postes.h"

namespace {

// Eight processes write to the same data files at once, then the parent reads the files back. Each
// creation must leave one record of its own, so the checks compare header counts with the number
// of distinct references or keys. The shared stock location is the opposite case: all posts add to
// one record, and its sum shows whether an addition was lost.
class ConcurrenceTest : public DonneesTest {};

constexpr int postes = 8;
constexpr int par_poste = 25;

// The result is 0 on success, otherwise a number telling which step failed.
int travail_du_poste(int poste) {
  // Each post has its own open files, hence its own locks.
  if (!gesart::ouvre_fichier_articles() || !X_CAIS_22::ouvre_index() || !CAISSE::ouvre_receptions())
    return 1;
  g.num_poste = poste;
  g.emplacement_stock = "COMMUN";
  for (int i = 0; i < par_poste; ++i) {
    std::string ref = "P" + std::to_string(poste) + "-" + std::to_string(i);
    if (GES_ART::cree_article(ref) < 1) return 2;
    if (!GES_ART::ajoute_cle_index("X" + ref, "1", "2")) return 3;
    if (CAISSE::ajoute_mouvement_stock(CAISSE::mouvement_du_poste(ref, 1, 0)) < 1) return 4;
    if (!GES_ART::ajoute_stock_multi(1, 1)) return 5;
  }
  return 0;
}

TEST_F(ConcurrenceTest, EveryArticleEntryAndMovementHasItsOwnRecord) {
  ASSERT_TRUE(gesart::fichier_articles().is_open());
  // With one article already counted, the posts' opening adds no base cards, so the totals below
  // are exact.
  ASSERT_EQ(GES_ART::cree_article("P0-premier"), 1);
  // Closed before the posts start, so that none of them works through files the parent opened.
  gesart::ferme_fichier_articles();
  X_CAIS_22::ferme_index();

  testsupport::en_parallele(postes, [](int p) { return travail_du_poste(p + 1); });

  const int total = postes * par_poste;
  recfile::File articles(fichier("w_caiar4.wdo"), 256), ext(fichier("w_caur44.wdo"), 512);
  // 8 posts times 25 articles, plus the first one: 201.
  ASSERT_EQ(recfile::get_i32(articles.read(1), 105), total + 1);
  std::set<std::string> references;
  for (int n = 2; n <= total + 1; ++n) {
    // Record 1 is the header, so article n is in record n + 1, in the companion too.
    std::string ref = txt::trim(recfile::get_text(articles.read(n + 1), 0, 15));
    EXPECT_EQ(txt::trim(recfile::get_text(ext.read(n + 1), 0, 15)), ref);
    references.insert(ref);
  }
  EXPECT_EQ(references.size(), size_t(total));

  recfile::File index(fichier("W_caiind.WDO"), 24);
  // Two entries per created article, its own and the "X" one, plus the first article's: 401.
  ASSERT_EQ(recfile::get_i32(index.read(1), 16), 2 * total + 1);
  std::set<std::string> cles;
  for (int i = 1; i <= 2 * total + 1; ++i) {
    enr_index_cle e = enr_index_cle::decode(index.read(i + 1));
    cles.insert(txt::trim(e.cle));
    if (e.type == 0) {  // an article entry points to the article of that reference
      EXPECT_EQ("A" + txt::trim(recfile::get_text(articles.read(e.numero + 1), 0, 15)), txt::trim(e.cle));
    }
  }
  EXPECT_EQ(cles.size(), size_t(2 * total + 1));

  recfile::File mouvements(fichier("W_CAIREC.WDO"), 64);
  ASSERT_EQ(recfile::get_i32(mouvements.read(1), 48), total);
  std::set<std::string> bouges;
  for (int i = 1; i <= total; ++i) bouges.insert(recfile::get_text(mouvements.read(i + 1), 15, 15));
  EXPECT_EQ(bouges.size(), size_t(total));

  recfile::File multi(fichier("W_MULTS7.WDO"), 64);
  // Two posts that both found the location absent would have made a second record.
  EXPECT_EQ(recfile::get_i32(multi.read(1), 48), 1);
  // 200 additions of 1; an overwritten one would leave less.
  EXPECT_EQ(recfile::get_f32(multi.read(2), 36), float(total));
}

}  // namespace
