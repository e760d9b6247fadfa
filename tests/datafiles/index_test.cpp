// The key index: the search against a plain scan on sorted files with tails, and the cases the
// code analysis relies on.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/X_CAIS_22_image.h"
#include "tests/datafiles/fixture.h"

namespace {

struct Entree {
  std::string cle;
  int32_t numero;
  int32_t type = 0;
};

// Writes an index as the re-indexing leaves it, `triees` sorted then `queue` as appended.
void ecrit_index(const std::string& chemin, std::vector<Entree> triees, const std::vector<Entree>& queue) {
  // The sort uses the search's own comparison on normalised keys. A plain byte order would place
  // case and accents differently, and a search that relies on sorted keys would miss entries.
  std::sort(triees.begin(), triees.end(), [](const Entree& a, const Entree& b) {
    return X_CAIS_22::compare_cles(X_CAIS_22::cle_normalisee(a.cle), X_CAIS_22::cle_normalisee(b.cle)) < 0;
  });
  recfile::File f(chemin, 24);
  // The random test rewrites the same file with many sizes, so old records must go first.
  f.truncate(0);
  enr_index_cle entete;
  // The header reuses the entry layout: `numero` (offset 16) holds the count of entries and `type`
  // (offset 20) how many of them are sorted. Three sorted and one appended give 4 and 3.
  entete.numero = static_cast<int32_t>(triees.size() + queue.size());
  entete.type = static_cast<int32_t>(triees.size());
  entete.write(f, 1);
  long n = 2;
  // A braced list needs elements of one type. `queue` is const and `triees` is not, so as_const
  // makes both addresses pointers to const.
  for (const std::vector<Entree>* part : {&std::as_const(triees), &queue})
    for (const Entree& e : *part) {
      enr_index_cle r;
      r.cle = e.cle;
      r.numero = e.numero;
      r.type = e.type;
      r.write(f, n++);
    }
}

// What the search must give, by a plain scan of every entry: the one whose key equals.
class Balayage {
 public:
  // Reads the entries once, in file order, using just the total in the header; where the sorted
  // part ends plays no role here, which keeps this answer independent of the search under test.
  explicit Balayage(const recfile::File& f) {
    long n = recfile::get_i32(f.read(1), 16);
    for (long i = 1; i <= n; ++i) {
      enr_index_cle e = enr_index_cle::decode(f.read(i + 1));
      entrees_.push_back({X_CAIS_22::cle_normalisee(e.cle), e.numero});
    }
  }
  X_CAIS_22::resultat_cle cherche(const std::string& cle) const {
    X_CAIS_22::resultat_cle res;
    std::string cherchee = X_CAIS_22::cle_normalisee(cle);
    // There is no early exit, so with equal keys the last would win. Positions count from 1, and a
    // key not found leaves the default result.
    for (size_t i = 0; i < entrees_.size(); ++i)
      if (entrees_[i].cle == cherchee) {
        res.numero = entrees_[i].numero;
        res.position = long(i) + 1;
      }
    return res;
  }

 private:
  std::vector<Entree> entrees_;
};

// Builds keys of 2 to 15 letters before trimming, under the 16 a key holds. Mixed case, accents
// and inner spaces exercise the normalisation; if the drawn letters are all spaces, "A" alone
// remains.
std::string cle_aleatoire(std::mt19937& rng) {
  static const std::vector<std::string> lettres = {"A", "b", "Z", "0", "9", "é", "É", "-", " ", "ü", "€", "x"};
  std::string k = "A";
  int len = 1 + int(rng() % 14);
  for (int i = 0; i < len; ++i) k += lettres[rng() % lettres.size()];
  return txt::trim(k);
}

class IndexTest : public DonneesTest {};

TEST_F(IndexTest, SearchAgreesWithPlainScanOnSortedFilesWithTails) {
  // The fixed seed gives the same keys on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (int triees : {0, 1, 2, 3, 4, 5, 8, 16, 31, 100, 1000}) {
    for (int en_queue : {0, 1, 6}) {
      std::vector<Entree> toutes;
      std::vector<std::string> vues;
      while (int(toutes.size()) < triees + en_queue) {
        std::string k = cle_aleatoire(rng);
        std::string norm = X_CAIS_22::cle_normalisee(k);
        // Uniqueness is checked on the normalised key, since two spellings that differ in case
        // would be one key to the search and its expected position would be ambiguous.
        if (std::find(vues.begin(), vues.end(), norm) != vues.end()) continue;
        vues.push_back(norm);
        // Numbers follow the order of drawing, so after sorting they differ from the positions and
        // a mix-up of the two shows.
        toutes.push_back({k, int32_t(toutes.size() + 1)});
      }
      std::vector<Entree> s(toutes.begin(), toutes.begin() + triees);
      std::vector<Entree> q(toutes.begin() + triees, toutes.end());
      ecrit_index(fichier("W_caiind.WDO"), s, q);
      recfile::File f(fichier("W_caiind.WDO"), 24);
      Balayage balayage(f);
      std::ifstream lu(fichier("W_caiind.WDO"), std::ios::binary);
      const std::string image((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());

      std::vector<std::string> essais;
      for (const Entree& e : toutes) essais.push_back(e.cle);
      for (int a = 0; a < 40; ++a) essais.push_back(cle_aleatoire(rng));  // mostly absent keys
      // The three fixed keys probe the edges: an empty key, the bare prefix, and one meant to fall
      // after the others.
      essais.push_back("");
      essais.push_back("A");
      essais.push_back("ZZZZZZZZZZZZZZZZ");
      for (const std::string& k : essais) {
        auto attendu = balayage.cherche(k);
        auto obtenu = X_CAIS_22::cherche_cle(f, k);
        ASSERT_EQ(obtenu.numero, attendu.numero) << "S=" << triees << " T=" << en_queue << " key '" << k << "'";
        ASSERT_EQ(obtenu.position, attendu.position) << "S=" << triees << " T=" << en_queue << " key '" << k << "'";
        // The same search over the file read whole.
        auto en_memoire = X_CAIS_22::cherche_cle_image(image, k);
        ASSERT_EQ(en_memoire.numero, attendu.numero) << "S=" << triees << " T=" << en_queue << " key '" << k << "'";
        ASSERT_EQ(en_memoire.position, attendu.position) << "S=" << triees << " T=" << en_queue << " key '" << k << "'";
      }
    }
  }
}

TEST_F(IndexTest, ArticleSearchTrimsCutsAndIgnoresCase) {
  // Article keys begin with A and customer codes with C, so a search for "coca" looks for "ACOCA"
  // and customer 0042 is held as "C0042".
  ecrit_index(fichier("W_caiind.WDO"),
              {{"ACOCA", 4}, {"ABIERE", 2}, {"A1234567890ABCDE", 9}, {"C0042", 42, 3}, {"AZ", 5}}, {});
  X_CAIS_22::ouvre_index();

  EXPECT_EQ(GES_ART::cherche_article(" coca "), 4);
  EXPECT_EQ(g.article_trouve, 4);
  EXPECT_EQ(g.fiche_index.type, X_CAIS_22::type_article);
  // A 20-character code is searched on the first 16 characters of its key.
  EXPECT_EQ(GES_ART::cherche_article("1234567890abcdeXYZW"), 9);
  EXPECT_EQ(GES_ART::cherche_client_code("0042"), 42);
  EXPECT_EQ(g.fiche_index.type, X_CAIS_22::type_code_client);
  // The code exists under C alone, so the article search misses. A miss also resets the globals:
  // -1 as number and 0 as position, not the values of the search before.
  EXPECT_EQ(GES_ART::cherche_article("0042"), -1);
  EXPECT_EQ(g.article_trouve, -1);
  EXPECT_EQ(g.position_cle, 0);
}

TEST_F(IndexTest, AppendedKeysAreFoundInTheTailOnly) {
  ecrit_index(fichier("W_caiind.WDO"), {{"AB", 1}, {"AD", 2}, {"AF", 3}}, {});
  X_CAIS_22::ouvre_index();
  // "AC" sorts between sorted keys: only the tail search can find it.
  ASSERT_TRUE(GES_ART::ajoute_cle_index("c", "7", "2"));
  ASSERT_TRUE(GES_ART::ajoute_cle_index("  E ", "8", "0"));
  std::string entete = X_CAIS_22::fichier_index().read(1);
  EXPECT_EQ(recfile::get_i32(entete, 16), 5);
  // The sorted count stays at 3 when keys are appended. Raising it without sorting again would put
  // "Ac" after "AF" inside the part searched as sorted.
  EXPECT_EQ(recfile::get_i32(entete, 20), 3);
  // The key is stored trimmed and padded but with the case as typed; case is ignored when
  // searching. Entry 4 is in record 5.
  EXPECT_EQ(recfile::get_text(X_CAIS_22::fichier_index().read(5), 0, 16), "Ac              ");

  EXPECT_EQ(GES_ART::cherche_article("C"), 7);
  EXPECT_EQ(g.position_cle, 4);
  EXPECT_EQ(g.fiche_index.type, X_CAIS_22::type_article_depot);
  EXPECT_EQ(GES_ART::cherche_article("e"), 8);
  EXPECT_EQ(g.position_cle, 5);
}

TEST_F(IndexTest, SingleSortedEntryAndWithdrawnCards) {
  ecrit_index(fichier("W_caiind.WDO"), {{"A2990000012345", 17, X_CAIS_22::type_carte_retiree}}, {});
  X_CAIS_22::ouvre_index();
  // S = 1, N = 1: the tail search finds the entry; a withdrawn card still answers its customer.
  EXPECT_EQ(GES_ART::cherche_article("2990000012345"), 17);
  EXPECT_EQ(g.position_cle, 1);
  EXPECT_EQ(g.fiche_index.type, X_CAIS_22::type_carte_retiree);
}

TEST_F(IndexTest, SortedEntryPointingNowhereDefersToTheTail) {
  ecrit_index(fichier("W_caiind.WDO"), {{"AA", 1}, {"AB", 0}, {"AC", 3}}, {{"AB", 12}});
  X_CAIS_22::ouvre_index();
  // The sorted "AB" carries number 0, which does not count as an answer. The search goes on to the
  // tail and finds 12 at position 4, just after the three sorted entries.
  EXPECT_EQ(GES_ART::cherche_article("B"), 12);
  EXPECT_EQ(g.position_cle, 4);
}

}  // namespace
