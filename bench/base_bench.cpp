// Record-file primitives on which every lookup and append stands.
#include <benchmark/benchmark.h>

#include "common/base/rec.h"
#include "common/base/recfile.h"
#include "tests/support/tempdir.h"

static void BM_ReadRecord(benchmark::State& state) {
  testsupport::TempDir dir;
  recfile::File f(dir.file("b.wdo"), 256);
  // Written before timing starts, so each read finds an existing record.
  for (long n = 1; n <= 1000; ++n) f.write(n, std::string(256, 'x'));
  long n = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.read(n));
    // Goes round records 1 to 1000: 1000 % 1000 + 1 is 1, never 0.
    n = n % 1000 + 1;
  }
}
BENCHMARK(BM_ReadRecord);

static void BM_CountedAppend(benchmark::State& state) {
  testsupport::TempDir dir;
  recfile::File f(dir.file("a.wdo"), 192);
  std::string item(192, 'y');
  // The file is not reset between iterations, so appends are timed on a growing file.
  for (auto _ : state) benchmark::DoNotOptimize(f.append_counted(0, item));
}
BENCHMARK(BM_CountedAppend);
