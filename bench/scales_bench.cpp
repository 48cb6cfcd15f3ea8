/*
 * Times six scoring functions, one benchmark per function, each with a fixed set of indices. The
 * input array is built before the timing loop, so its setup stays out of the measurement, and
 * DoNotOptimize keeps the compiler from dropping the unused result. The BENCHMARK macro registers
 * a function with the library, which chooses the number of loop runs.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "apache.h"
#include "gcs.h"
#include "mods.h"
#include "nihss.h"
#include "saps.h"
#include "sofa.h"

// Each scoring runs on every change of a page's input: one call per event.

static void BM_ScoreGcs(benchmark::State& state) {
  const std::array<int, 3> indices{2, 2, 2};
  for (auto _ : state) benchmark::DoNotOptimize(tarvolin::ScoreGcs(indices));
}
BENCHMARK(BM_ScoreGcs);

static void BM_ScoreSofa(benchmark::State& state) {
  const std::array<int, 6> indices{2, 8, 6, 3, 4, 5};
  for (auto _ : state) benchmark::DoNotOptimize(tarvolin::ScoreSofa(indices));
}
BENCHMARK(BM_ScoreSofa);

static void BM_ScoreMods(benchmark::State& state) {
  const std::array<int, 6> indices{2, 3, 4, 5, 1, 2};
  for (auto _ : state) benchmark::DoNotOptimize(tarvolin::ScoreMods(indices));
}
BENCHMARK(BM_ScoreMods);

static void BM_ScoreSaps(benchmark::State& state) {
  const std::array<int, 15> indices{1, 2, 3, 2, 1, 3, 2, 4, 3, 1, 2, 2, 3, 2, 1};
  for (auto _ : state) benchmark::DoNotOptimize(tarvolin::ScoreSaps(indices));
}
BENCHMARK(BM_ScoreSaps);

static void BM_ScoreNihss(benchmark::State& state) {
  const std::array<int, 15> indices{2, 2, 3, 1, 4, 2, 3, 5, 1, 2, 3, 2, 4, 1, 3};
  for (auto _ : state) benchmark::DoNotOptimize(tarvolin::ScoreNihss(indices));
}
BENCHMARK(BM_ScoreNihss);

static void BM_ScoreApache(benchmark::State& state) {
  const std::array<int, 14> indices{5, 2, 3, 3, 4, 13, 5, 4, 3, 3, 4, 2, 3, 5};
  // This scoring also takes a text argument; any conversion the parameter needs is repeated in
  // each pass and counts in the time.
  for (auto _ : state) benchmark::DoNotOptimize(tarvolin::ScoreApache(indices, "-2,108"));
}
BENCHMARK(BM_ScoreApache);
