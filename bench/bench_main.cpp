// Google Benchmark's main, ending the benchmarks' application object (if one
// was made) before the program's static objects end.
#include <benchmark/benchmark.h>

#ifdef TARVOLIN_WITH_GUI
#include "bench_application.h"
#endif

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
#ifdef TARVOLIN_WITH_GUI
  BenchApplication().reset();
#endif
  return 0;
}
