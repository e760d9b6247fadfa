// A scanned code to its article with 100 000 articles: the key index search (bisection over the
// sorted part, then a tail of recent entries) and the read of the article record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "tests/support/tempdir.h"

namespace {

constexpr int nb_articles = 100000;
constexpr int en_queue = 200;

std::string code_barre(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "3%012d", n * 7919 % 1000000007);
  return b;
}

// A data folder with 100 000 articles, their index sorted but for the last `en_queue` entries.
struct Dossier {
  testsupport::TempDir dir;
  Dossier() {
    g.chemin_donnees = dir.path();
    recfile::File articles(dir.file(gesart::nom_articles), 256);
    std::vector<std::pair<std::string, int>> cles;
    std::string rec(256, ' ');
    for (int n = 1; n <= nb_articles; ++n) {
      recfile::put_text(rec, 0, 15, code_barre(n));
      recfile::put_f64(rec, 63, 1.5 + n % 100);
      articles.write(n + 1, rec);
      cles.push_back({X_CAIS_22::cle_normalisee("A" + code_barre(n)), n});
    }
    std::string entete(256, ' ');
    recfile::put_i32(entete, gesart::offset_nb_articles, nb_articles);
    articles.write(1, entete);

    std::sort(cles.begin(), cles.end() - en_queue,
              [](const auto& a, const auto& b) { return X_CAIS_22::compare_cles(a.first, b.first) < 0; });
    recfile::File index(dir.file(X_CAIS_22::nom_index), 24);
    enr_index_cle e;
    e.numero = nb_articles;
    e.type = nb_articles - en_queue;
    e.write(index, 1);
    for (size_t i = 0; i < cles.size(); ++i) {
      e.cle = cles[i].first;
      e.numero = cles[i].second;
      e.type = 0;
      e.write(index, long(i) + 2);
    }
    X_CAIS_22::ouvre_index();
    gesart::ouvre_fichier_articles();
  }
};

Dossier& dossier() {
  static Dossier d;
  return d;
}

void BM_ChercheArticle(benchmark::State& state) {
  dossier();
  std::mt19937 rng(1);
  for (auto _ : state) {
    int n = 1 + int(rng() % nb_articles);
    benchmark::DoNotOptimize(GES_ART::cherche_article(code_barre(n)));
  }
}
BENCHMARK(BM_ChercheArticle);

// The whole step from the scanned code to the priced article in its buffer.
void BM_CodeVersArticle(benchmark::State& state) {
  dossier();
  std::mt19937 rng(2);
  for (auto _ : state) {
    int n = 1 + int(rng() % nb_articles);
    int32_t trouve = GES_ART::cherche_article(code_barre(n));
    g.fiche_article = enr_article::read(gesart::fichier_articles(), trouve + 1);
    benchmark::DoNotOptimize(g.fiche_article.prix_vente);
  }
}
BENCHMARK(BM_CodeVersArticle);

void BM_CodeAbsent(benchmark::State& state) {
  dossier();
  for (auto _ : state) benchmark::DoNotOptimize(GES_ART::cherche_article("0000000000000"));
}
BENCHMARK(BM_CodeAbsent);

}  // namespace
