// A benchmark of nothing with a goal it always meets: the goal line's test runs it under the
// options a person times with (repetitions, aggregates only) and looks for that line; a trial
// run makes every benchmark, those that fix their count too, run once.
#include <benchmark/benchmark.h>

#include "bench/objectifs/objectifs.h"

static void BM_Rien(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_Rien);

static void BM_RienAvecArgument(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.range(0));
}
BENCHMARK(BM_RienAvecArgument)->Arg(8);

static void BM_CinqFois(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_CinqFois)->Iterations(objectifs::iterations(5));

namespace {
const objectifs::Temps kObjectifRien{"BM_Rien", 1000, "rien"};
const objectifs::Temps kObjectifRienAvecArgument{"BM_RienAvecArgument", 1000, "rien d'un argument"};
}  // namespace
