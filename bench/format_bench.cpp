/*
 * Times FloatToFixed on a value that grows by 0.001 each pass.
 */
#include <benchmark/benchmark.h>

#include "number_format.h"

static void BM_FloatToFixed(benchmark::State& state) {
  double v = 53.3245;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tarvolin::FloatToFixed(v));
    v += 0.001;
  }
}
BENCHMARK(BM_FloatToFixed);
