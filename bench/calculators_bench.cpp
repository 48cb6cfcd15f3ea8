#include <benchmark/benchmark.h>

#include "acid_base.h"
#include "doses.h"
#include "minicalcs.h"

// One keystroke on the doses page: every step applies, both modes alternate.
static void BM_RecomputeDoses(benchmark::State& state) {
  tarvolin::DosesInputs in{.calc_edit_01 = 0.2,
                           .calc_edit_02 = 50,
                           .calc_edit_05 = 200,
                           .calc_edit_06 = 70,
                           .calc_edit_07 = 5,
                           .calc_edit_08 = 10};
  tarvolin::DosesTexts shown = tarvolin::DosesClearTexts();
  bool rate = true;
  for (auto _ : state) {
    in.mode = rate ? tarvolin::InfusionMode::RateFromDose : tarvolin::InfusionMode::DoseFromRate;
    rate = !rate;
    // As the page recomputes: on the texts it has just read from its panels.
    tarvolin::UpdateDosesTexts(in, shown);
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_RecomputeDoses);

// A complete evaluation down to the bicarbonate volume.
static void BM_RecomputeAcidBase(benchmark::State& state) {
  tarvolin::AcidBaseInputs in;
  in.kos_edit_01 = 7.30;
  in.kos_edit_02 = 140;
  in.kos_edit_03 = 104;
  in.kos_edit_04 = 50;
  in.kos_edit_11 = 70;
  in.kos_cmb_01 = 3;
  tarvolin::AcidBaseView shown = tarvolin::AcidBaseClearView();
  for (auto _ : state) {
    shown = tarvolin::RecomputeAcidBase(in, shown);
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_RecomputeAcidBase);

static void BM_AdjustedHeartRate(benchmark::State& state) {
  std::int64_t hr = 100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tarvolin::AdjustedHeartRate(hr, 10, 120, 80));
    hr = hr == 200 ? 100 : hr + 1;
  }
}
BENCHMARK(BM_AdjustedHeartRate);
