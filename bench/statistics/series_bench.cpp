// A year of sales journal (2 million lines: 365 days of tickets of two lines and their total)
// read by each turnover series of the chart screen. Each run reads the whole journal.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/statistics/series_stat.h"

namespace {

constexpr long nombre_lignes = 2'000'000;

struct AnneeStat {
  testsupport::TempDir donnees;
  ui::HeadlessScope hote;

  AnneeStat() {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = donnees.path();
    CAIS_INI::ouvre_parametres();
    const int fd = ::open(donnees.file(CAISSE::nom_journal).c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    enr_journal_ventes tete;
    tete.num_ticket = static_cast<int32_t>(nombre_lignes);
    std::string bloc = tete.encode();
    const char* codes[] = {"ESP", "CB ", "CRE", "CHQ"};
    const long par_jour = nombre_lignes / 365 + 1;
    for (long k = 1; k <= nombre_lignes; ++k) {
      const long minutes = (k * 7) % 1440;
      enr_journal_ventes l;
      l.date = dates::format(dates::add_days({2024, 1, 1}, (k - 1) / par_jour));
      l.heure = txt_heure(minutes);
      l.libelle = k % 9 == 8 ? "(Regl:CREDIT:5.00" : "Article";
      l.quantite = 1;
      l.montant = 5;
      l.type = k % 3 == 0 ? "T" : "L";
      l.code = k % 3 == 0 ? codes[(k / 3) % 4] : std::string(1, static_cast<char>('A' + k % 20));
      bloc += l.encode();
      if (bloc.size() > (1 << 22) || k == nombre_lignes) {
        if (::write(fd, bloc.data(), bloc.size()) != static_cast<ssize_t>(bloc.size())) break;
        bloc.clear();
      }
    }
    ::close(fd);
    recfile::File c;
    c.open(donnees.file(CAISSE::nom_complement), enr_journal_ventes_ext::size);
    enr_journal_ventes_ext blanc;
    blanc.write(c, nombre_lignes + 1);
  }
  ~AnneeStat() { CAIS_INI::ferme_parametres(); }

  static std::string txt_heure(long minutes) {
    char t[6];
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
