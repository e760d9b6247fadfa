// A year of sales journal (2 million lines: 365 days of tickets of two lines and their total)
// read by each turnover series of the chart screen. Each run reads the whole journal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "common/base/globals.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/support/journal_annee.h"
#include "tests/support/tempdir.h"
#include "till/statistics/series_stat.h"

namespace {

// Times the chart screen's series functions on one generated journal. The first benchmark to run
// builds the data folder and journal through a function-local static, and the later ones reuse it
// with the paths left in the global g. Each benchmark asks for that fixture before its loop, so
// the build stays out of the measured time.
constexpr long nombre_lignes = 2'000'000;

struct AnneeStat {
  testsupport::TempDir donnees;
  ui::HeadlessScope hote;

  AnneeStat() {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = donnees.path();
    CAIS_INI::ouvre_parametres();
    const char* codes[] = {"ESP", "CB ", "CRE", "CHQ"};
    // 2,000,000 / 365 + 1 gives 5480 lines a day; the 1 added makes 365 days enough, since 5479 a
    // day would leave 165 lines over.
    testsupport::ecrit_journal_annee(donnees.path(), nombre_lignes, nombre_lignes / 365 + 1, [&](long k, enr_journal_ventes& l) {
      // 7 shares no factor with 1440, so consecutive lines pass through every minute of the day
      // before repeating: k = 206 gives 1442 % 1440 = 2, "00:02".
      const long minutes = (k * 7) % 1440;
      l.heure = txt_heure(minutes);
      // k % 9 == 8 implies k % 3 == 2, so this label falls on an "L" line, never on a total.
      l.libelle = k % 9 == 8 ? "(Regl:CREDIT:5.00" : "Article";
      l.quantite = 1;
      l.montant = 5;
      l.type = k % 3 == 0 ? "T" : "L";
      // Totals rotate through the four payment codes (k = 3 takes "CB "), other lines through
      // families A to T (k = 2 gives "C").
      l.code = k % 3 == 0 ? codes[(k / 3) % 4] : std::string(1, static_cast<char>('A' + k % 20));
    });
  }
  // Runs before the members are destroyed, so the parameters are closed while the temporary folder
  // still exists.
  ~AnneeStat() { CAIS_INI::ferme_parametres(); }

  static std::string txt_heure(long minutes) {
    char t[48];  // room for any two longs, which GCC checks the format against
    std::snprintf(t, sizeof t, "%02ld:%02ld", minutes / 60, minutes % 60);
    return t;
  }
};

AnneeStat& annee_stat() {
  static AnneeStat a;
  return a;
}

void BM_MoyenneParJourDeLaSemaine(benchmark::State& state) {
  annee_stat();
  for (auto _ : state)
    benchmark::DoNotOptimize(series_stat::moyennes(series_stat::Repartition::jour_semaine, "20240101", "20241231"));
}
BENCHMARK(BM_MoyenneParJourDeLaSemaine)->Unit(benchmark::kMillisecond);

void BM_MoyenneParMois(benchmark::State& state) {
  annee_stat();
  for (auto _ : state)
    benchmark::DoNotOptimize(series_stat::moyennes(series_stat::Repartition::mois, "20240101", "20241231"));
}
BENCHMARK(BM_MoyenneParMois)->Unit(benchmark::kMillisecond);

void BM_MoyenneMoisDUneFamille(benchmark::State& state) {
  annee_stat();
  for (auto _ : state) benchmark::DoNotOptimize(series_stat::moyennes_famille("C", "20240101", "20241231"));
}
BENCHMARK(BM_MoyenneMoisDUneFamille)->Unit(benchmark::kMillisecond);

void BM_RepartitionParFamille(benchmark::State& state) {
  annee_stat();
  for (auto _ : state) benchmark::DoNotOptimize(series_stat::repartition_familles("20240101", "20241231"));
}
BENCHMARK(BM_RepartitionParFamille)->Unit(benchmark::kMillisecond);

void BM_TranchesHoraires(benchmark::State& state) {
  annee_stat();
  for (auto _ : state) benchmark::DoNotOptimize(series_stat::horaire("20240101", "20241231", 8));
}
BENCHMARK(BM_TranchesHoraires)->Unit(benchmark::kMillisecond);

}  // namespace
