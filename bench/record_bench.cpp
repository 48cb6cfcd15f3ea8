/*
 * Times the making of records for three calculators. Each benchmark prepares its inputs and
 * results once, before the timed loop, then on every pass builds the record and hands it to
 * written(). The figures therefore cover building and writing the record, but not the scoring or
 * recomputing behind it.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "acid_base.h"
#include "apache.h"
#include "assessment_record.h"
#include "calculator_records.h"
#include "doses.h"
#include "scale_record.h"

// What Copy costs past reading the labels: the record of what the page shows,
// written as plain text and as HTML.

namespace {

// Fixed, so every run writes the same date and time.
constexpr tarvolin::RecordTime kTime{2026, 12, 20, 14, 5};

void written(const tarvolin::AssessmentRecord& r) {
  std::string plain = tarvolin::RecordPlainText(r);
  std::string html = tarvolin::RecordHtml(r);
  // Nothing reads the two strings, so without these calls the compiler could drop the work being
  // timed.
  benchmark::DoNotOptimize(plain);
  benchmark::DoNotOptimize(html);
}

}  // namespace

// The largest scale record: fourteen lists, three grouped, and the correction.
static void BM_RecordApache(benchmark::State& state) {
  // The same indices and the same correction text go to ScoreApache and to ApacheRecord, so the
  // record matches its score. Change both together.
  const std::array<int, 14> indices{2, 2, 7, 2, 5, 4, 5, 4, 4, 3, 5, 8, 4, 12};
  const tarvolin::ScaleResult shown = tarvolin::ScoreApache(indices, "-2,108");
  const tarvolin::RecordTitle title{"APACHE II", "Acute Physiology And Chronic Health Evaluation",
                                    "Шкала оценки острых и хронических функциональных изменений"};
  for (auto _ : state) written(tarvolin::ApacheRecord(title, indices, "-2,108", shown, kTime));
}
BENCHMARK(BM_RecordApache);

static void BM_RecordDoses(benchmark::State& state) {
  tarvolin::DosesInputs in{.calc_edit_01 = 0.2,
                           .calc_edit_02 = 50,
                           .calc_edit_05 = 200,
                           .calc_edit_06 = 70,
                           .calc_edit_07 = 5};
  const tarvolin::DosesTexts shown = tarvolin::RecomputeDoses(in, tarvolin::DosesClearTexts());
  // The inputs as text with a decimal comma, kept by hand in step with the numbers above: 0.2
  // stands as "0,20", and fields left unset stand as "0,00".
  const std::array<std::string, 8> fields{"0,20",   "50,00", "0,00", "0,00",
                                          "200,00", "70,00", "5,00", "0,00"};
  const tarvolin::RecordTitle title{"DC", "Doses Calculator", "Калькулятор доз препаратов"};
  for (auto _ : state) written(tarvolin::DosesRecord(title, in, fields, shown, kTime));
}
BENCHMARK(BM_RecordDoses);

static void BM_RecordAcidBase(benchmark::State& state) {
  tarvolin::AcidBaseInputs in = tarvolin::AcidBaseClearInputs();
  in.kos_edit_01 = 7.30;
  in.kos_edit_02 = 140;
  in.kos_edit_03 = 104;
  in.kos_edit_04 = 50;
  in.kos_edit_11 = 70;
  const tarvolin::AcidBaseView shown =
      tarvolin::RecomputeAcidBase(in, tarvolin::AcidBaseClearView());
  // The position is not the number in the field's name: kos_edit_11, set to 70, is the tenth and
  // last entry here.
  const std::array<std::string, 10> fields{"7,30", "140,00", "104,00", "50,00", "0,00",
                                           "0,00", "0,00",   "0,00",   "0,00",  "70,00"};
  const tarvolin::RecordTitle title{"ABB", "Acid-Base Balance", "Кислотно-основной баланс"};
  for (auto _ : state) written(tarvolin::AcidBaseRecord(title, in, fields, shown, kTime));
}
BENCHMARK(BM_RecordAcidBase);
