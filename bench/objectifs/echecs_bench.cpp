// Benchmarks that miss their goal and stop on an error: the goal-line tests read the line of a
// missed goal with what holds it (its own text, or by default its processor time and the
// machine's load), the error told after the goals, and the program's failure.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/objectifs/objectifs.h"

static void BM_Reference(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_Reference);

static void BM_Manque(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_Manque);

static void BM_ManqueSansFrein(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_ManqueSansFrein);

static void BM_Erreur(benchmark::State& state) {
  state.SkipWithError("panne voulue");
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_Erreur);

namespace {

std::string retenu_par_la_reference(const objectifs::Mesures& m) {
  const auto t = m.temps("BM_Reference");
  char b[64];
  std::snprintf(b, sizeof b, "retenu par BM_Reference à %.6f ms", t ? *t : -1.0);
  return b;
}

const objectifs::Temps kObjectifManque{"BM_Manque", -1, "manqué", retenu_par_la_reference};
const objectifs::Temps kObjectifManqueSansFrein{"BM_ManqueSansFrein", -1, "manqué sans frein"};
const objectifs::Temps kObjectifErreur{"BM_Erreur", 1000, "en erreur"};

}  // namespace
