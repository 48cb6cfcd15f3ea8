/*
 * Feeds sets of page inputs to RecomputeDoses and compares the caption strings it returns with
 * literal ones. Most scenarios run through runFromClear, which starts from DosesClearTexts and
 * hands each result to the next call, so the order of the steps matters: a panel whose calculation
 * does not apply must still show what an earlier step wrote. The other tests look at a single
 * recalculation, at the starting captions, and at MinutesToDuration on its own. The expected
 * strings use a decimal comma, so they depend on the decimal separator in force while the tests
 * run.
 */
#include "doses.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using tarvolin::DosesClearTexts;
using tarvolin::DosesInputs;
using tarvolin::DosesTexts;
using tarvolin::InfusionMode;
using tarvolin::MinutesToDuration;
using tarvolin::RecomputeDoses;
using tarvolin::StockSource;

using Panel = std::string DosesTexts::*;

// One caption that a step is expected to rewrite. The pointer to member lets a table row name a
// panel as data, so one loop can set whichever panel the row picks.
struct Change {
  Panel panel;
  const char* text;
};

// One input change of the page: every panel not listed keeps its text.
struct Step {
  const char* what;
  // The complete inputs for this call, not a difference from the step before: a field left out of
  // the braces falls back to its default. A step that needs the same body mass as the previous one
  // has to repeat it.
  DosesInputs in;
  std::vector<Change> changes;
};

// Plays the steps in order and keeps two copies of the page side by side. `shown` is the output of
// RecomputeDoses fed back as its own previous texts, while `expected` collects only the listed
// changes. An empty change list therefore asserts that nothing moved. One wrong panel can also
// fail in later steps, since both copies carry over; the first reported step is the one to look
// at.
void runFromClear(const std::vector<Step>& steps) {
  DosesTexts shown = DosesClearTexts();
  DosesTexts expected = shown;
  for (const Step& s : steps) {
    // Member access binds tighter than `.*`, so this reads as expected.*(c.panel). The assignments
    // must come before the comparisons below, which expect this step's changes to be in place.
    for (const Change& c : s.changes) expected.*c.panel = c.text;
    shown = RecomputeDoses(s.in, shown);
    // EXPECT rather than ASSERT, so one run reports every differing panel of a step. A panel added
    // to DosesTexts needs its own line here, otherwise the scenarios do not notice it changing.
    EXPECT_EQ(shown.calc_panel_03, expected.calc_panel_03) << s.what;
    EXPECT_EQ(shown.calc_panel_04, expected.calc_panel_04) << s.what;
    EXPECT_EQ(shown.calc_panel_05, expected.calc_panel_05) << s.what;
    EXPECT_EQ(shown.calc_panel_06, expected.calc_panel_06) << s.what;
    EXPECT_EQ(shown.calc_panel_08, expected.calc_panel_08) << s.what;
    EXPECT_EQ(shown.calc_panel_09, expected.calc_panel_09) << s.what;
    EXPECT_EQ(shown.calc_panel_10, expected.calc_panel_10) << s.what;
    EXPECT_EQ(shown.calc_panel_12, expected.calc_panel_12) << s.what;
    EXPECT_EQ(shown.calc_panel_13, expected.calc_panel_13) << s.what;
    EXPECT_EQ(shown.calc_panel_14, expected.calc_panel_14) << s.what;
    EXPECT_EQ(shown.calc_panel_15, expected.calc_panel_15) << s.what;
    EXPECT_EQ(shown.calc_panel_18, expected.calc_panel_18) << s.what;
    EXPECT_EQ(shown.calc_panel_19, expected.calc_panel_19) << s.what;
    EXPECT_EQ(shown.calc_panel_25, expected.calc_panel_25) << s.what;
    EXPECT_EQ(shown.calc_panel_21, expected.calc_panel_21) << s.what;
    EXPECT_EQ(shown.calc_panel_22, expected.calc_panel_22) << s.what;
    EXPECT_EQ(shown.calc_panel_23, expected.calc_panel_23) << s.what;
    EXPECT_EQ(shown.calc_panel_24, expected.calc_panel_24) << s.what;
  }
}

// A percentage is grams per 100 ml, so 1 % is 10 mg/ml and 100 ml hold 1000 mg. That is 1000000
// mkg, which has reached the exponent form, while the 100000 mkg in 10 ml still prints in full.
// With no solvent added, the dilution panels 12 to 15 repeat the stock values. The third step
// leaves the 10 ml texts standing, and the fourth shows that only zero blocks the calculation, not
// a negative sign.
TEST(RecomputeDoses, SolutionStockAndItsDilution) {
  runFromClear({
      {"1 % in 100 ml: mkg in the exponent form",
       {.calc_edit_01 = 1, .calc_edit_02 = 100},
       {{&DosesTexts::calc_panel_03, "1000,00 mg"},
        {&DosesTexts::calc_panel_04, "1E06 mkg"},
        {&DosesTexts::calc_panel_05, "10,00 mg/ml"},
        {&DosesTexts::calc_panel_06, "10000,00 mkg/ml"},
        {&DosesTexts::calc_panel_12, "1,00 %"},
        {&DosesTexts::calc_panel_13, "100,00 ml"},
        {&DosesTexts::calc_panel_14, "10,00 mg/ml"},
        {&DosesTexts::calc_panel_15, "10000,00 mkg/ml"}}},
      {"10 ml instead",
       {.calc_edit_01 = 1, .calc_edit_02 = 10},
       {{&DosesTexts::calc_panel_03, "100,00 mg"},
        {&DosesTexts::calc_panel_04, "100000,00 mkg"},
        {&DosesTexts::calc_panel_13, "10,00 ml"}}},
      {"volume emptied: step 1 and all after it keep their texts",
       {.calc_edit_01 = 1, .calc_edit_02 = 0},
       {}},
      {"negative volume counts as non-zero",
       {.calc_edit_01 = 1, .calc_edit_02 = -10},
       {{&DosesTexts::calc_panel_03, "-100,00 mg"},
        {&DosesTexts::calc_panel_04, "-100000,00 mkg"},
        {&DosesTexts::calc_panel_13, "-10,00 ml"}}},
  });
}

TEST(RecomputeDoses, InfusionInBothModesAndTheStepsThatDoNotApply) {
  // The steps with an empty list come after a complete calculation on purpose of the check: the
  // panels then hold non-zero texts, so a stray write of zero or of a new number would show. On
  // the cleared page a written "0,00" would look the same as no write.
  runFromClear({
      {"0.2 % in 50 ml, 70 kg, 5 mkg/kg/min",
       {.calc_edit_01 = 0.2, .calc_edit_02 = 50, .calc_edit_06 = 70, .calc_edit_07 = 5},
       {{&DosesTexts::calc_panel_03, "100,00 mg"},
        {&DosesTexts::calc_panel_04, "100000,00 mkg"},
        {&DosesTexts::calc_panel_05, "2,00 mg/ml"},
        {&DosesTexts::calc_panel_06, "2000,00 mkg/ml"},
        {&DosesTexts::calc_panel_12, "0,20 %"},
        {&DosesTexts::calc_panel_13, "50,00 ml"},
        {&DosesTexts::calc_panel_14, "2,00 mg/ml"},
        {&DosesTexts::calc_panel_15, "2000,00 mkg/ml"},
        {&DosesTexts::calc_panel_18, "10,50 ml/h"},
        {&DosesTexts::calc_panel_19, "3,50 gut/min"},
        {&DosesTexts::calc_panel_25, "00d, 04h : 45m"}}},
      {"lyophilisate checked, its inputs still 0: nothing changes",
       {.stock = StockSource::Lyophilisate,
        .calc_edit_01 = 0.2,
        .calc_edit_02 = 50,
        .calc_edit_06 = 70,
        .calc_edit_07 = 5},
       {}},
      {"dose from 100 ml/h: the rate panels keep their texts",
       {.mode = InfusionMode::DoseFromRate,
        .calc_edit_01 = 0.2,
        .calc_edit_02 = 50,
        .calc_edit_06 = 70,
        .calc_edit_07 = 5,
        .calc_edit_08 = 100},
       {{&DosesTexts::calc_panel_21, "47,62 mkg/kg/min"},
        {&DosesTexts::calc_panel_22, "0,05 mg/kg/min"},
        {&DosesTexts::calc_panel_23, "3333,33 mkg/min"},
        {&DosesTexts::calc_panel_24, "3,33 mg/min"}}},
      {"the same number in gut/min gives three times the dose",
       {.mode = InfusionMode::DoseFromRate,
        .calc_edit_01 = 0.2,
        .calc_edit_02 = 50,
        .calc_edit_06 = 70,
        .calc_edit_08 = 100,
        .calc_cmb_02 = 1},
       {{&DosesTexts::calc_panel_21, "142,86 mkg/kg/min"},
        {&DosesTexts::calc_panel_22, "0,14 mg/kg/min"},
        {&DosesTexts::calc_panel_23, "10000,00 mkg/min"},
        {&DosesTexts::calc_panel_24, "10,00 mg/min"}}},
      {"body mass 0: no dose, also none of the per-minute ones",
       {.mode = InfusionMode::DoseFromRate,
        .calc_edit_01 = 0.2,
        .calc_edit_02 = 50,
        .calc_edit_08 = 50,
        .calc_cmb_02 = 0},
       {}},
      {"concentration back to 0 after a complete calculation",
       {.mode = InfusionMode::DoseFromRate,
        .calc_edit_02 = 50,
        .calc_edit_06 = 70,
        .calc_edit_08 = 50},
       {}},
      {"a rate unit off the list writes no dose",
       {.mode = InfusionMode::DoseFromRate,
        .calc_edit_01 = 0.2,
        .calc_edit_02 = 50,
        .calc_edit_06 = 70,
        .calc_edit_08 = 50,
        .calc_cmb_02 = 2},
       {}},
      {"a negative dose while it is typed: one minus sign before each result",
       {.calc_edit_01 = 0.2, .calc_edit_02 = 50, .calc_edit_06 = 70, .calc_edit_07 = -5},
       {{&DosesTexts::calc_panel_18, "-10,50 ml/h"},
        {&DosesTexts::calc_panel_19, "-3,50 gut/min"},
        {&DosesTexts::calc_panel_25, "-00d, 04h : 45m"}}},
  });
}

// Here the stock is 1000 mg in 20 ml, and the solvent adds to the volume without changing the
// mass: 80 ml more gives 100 ml at 10 mg/ml. The four valid dose units are indices 0 to 3; the
// first two are multiplied by the 50 kg, the last two are not. So 0.1 mg/kg/min is 5 mg/min or 30
// ml/h, while 1 mg/min is 6 ml/h whatever the mass.
TEST(RecomputeDoses, LyophilisateDilutionAndEveryDoseUnit) {
  // Fixes the stock and the patient so that the steps below differ only in solvent, dose and dose
  // unit. Designated initializers have to follow the declaration order of DosesInputs.
  const auto lyo = [](double solvent, double dose, int unit) {
    return DosesInputs{.stock = StockSource::Lyophilisate,
                       .calc_edit_03 = 1000,
                       .calc_edit_04 = 20,
                       .calc_edit_05 = solvent,
                       .calc_edit_06 = 50,
                       .calc_edit_07 = dose,
                       .calc_cmb_01 = unit};
  };
  // Solvent -20 makes the total 20 - 20 = 0 ml, so the texts of the 1 mg/min step stay. Solvent
  // -10 leaves 10 ml at 100 mg/ml: the rate drops to 0.6 ml/h, yet 1000 mg at 1 mg/min still last
  // 1000 minutes, hence the same 16 h 40 min.
  runFromClear({
      {"1000 mg in 20 ml, no patient yet",
       {.stock = StockSource::Lyophilisate, .calc_edit_03 = 1000, .calc_edit_04 = 20},
       {{&DosesTexts::calc_panel_08, "5,00 %"},
        {&DosesTexts::calc_panel_09, "50,00 mg/ml"},
        {&DosesTexts::calc_panel_10, "50000,00 mkg/ml"},
        {&DosesTexts::calc_panel_12, "5,00 %"},
        {&DosesTexts::calc_panel_13, "20,00 ml"},
        {&DosesTexts::calc_panel_14, "50,00 mg/ml"},
        {&DosesTexts::calc_panel_15, "50000,00 mkg/ml"}}},
      {"80 ml solvent added, 50 kg, 10 mkg/kg/min",
       lyo(80, 10, 0),
       {{&DosesTexts::calc_panel_12, "1,00 %"},
        {&DosesTexts::calc_panel_13, "100,00 ml"},
        {&DosesTexts::calc_panel_14, "10,00 mg/ml"},
        {&DosesTexts::calc_panel_15, "10000,00 mkg/ml"},
        {&DosesTexts::calc_panel_18, "3,00 ml/h"},
        {&DosesTexts::calc_panel_19, "1,00 gut/min"},
        {&DosesTexts::calc_panel_25, "01d, 09h : 20m"}}},
      {"0.1 mg/kg/min",
       lyo(80, 0.1, 1),
       {{&DosesTexts::calc_panel_18, "30,00 ml/h"},
        {&DosesTexts::calc_panel_19, "10,00 gut/min"},
        {&DosesTexts::calc_panel_25, "00d, 03h : 20m"}}},
      {"100 mkg/min",
       lyo(80, 100, 2),
       {{&DosesTexts::calc_panel_18, "0,60 ml/h"},
        {&DosesTexts::calc_panel_19, "0,20 gut/min"},
        {&DosesTexts::calc_panel_25, "06d, 22h : 40m"}}},
      {"1 mg/min",
       lyo(80, 1, 3),
       {{&DosesTexts::calc_panel_18, "6,00 ml/h"},
        {&DosesTexts::calc_panel_19, "2,00 gut/min"},
        {&DosesTexts::calc_panel_25, "00d, 16h : 40m"}}},
      {"a dose unit off the list writes no rate", lyo(80, 2, 4), {}},
      {"solvent typed as -20 brings the total to 0: no dilution, nothing after it",
       lyo(-20, 1, 3),
       {}},
      {"solvent -10 halves the total volume",
       lyo(-10, 1, 3),
       {{&DosesTexts::calc_panel_12, "10,00 %"},
        {&DosesTexts::calc_panel_13, "10,00 ml"},
        {&DosesTexts::calc_panel_14, "100,00 mg/ml"},
        {&DosesTexts::calc_panel_15, "100000,00 mkg/ml"},
        {&DosesTexts::calc_panel_18, "0,60 ml/h"},
        {&DosesTexts::calc_panel_19, "0,20 gut/min"},
        {&DosesTexts::calc_panel_25, "00d, 16h : 40m"}}},
  });
}

// The stock is valid but 100 ml plus -100 ml leaves nothing to divide by. The stock mass is still
// written, and the dilution panels keep their cleared captions instead of showing an infinity or a
// NaN.
TEST(RecomputeDoses, TotalVolumeZeroFromTheClearedPageShowsNoNumber) {
  const DosesInputs in{.calc_edit_01 = 1, .calc_edit_02 = 100, .calc_edit_05 = -100};
  const DosesTexts shown = RecomputeDoses(in, DosesClearTexts());
  EXPECT_EQ(shown.calc_panel_03, "1000,00 mg");
  EXPECT_EQ(shown.calc_panel_12, "0,00 %");
  EXPECT_EQ(shown.calc_panel_13, "0,00 ml");
  EXPECT_EQ(shown.calc_panel_14, "0,00 mg/ml");
  EXPECT_EQ(shown.calc_panel_15, "0,00 mkg/ml");
}

TEST(RecomputeDoses, DurationsBeyondThirtyTwoBitsAndBeyondSixtyFourBits) {
  // The 500 ml hold 500000 mg, or 5e8 mkg, and at 0.01 mkg/min they last 5e10 minutes. The solvent
  // brings the volume to 1500 ml without affecting that time.
  const DosesInputs slowest{.calc_edit_01 = 100,
                            .calc_edit_02 = 500,
                            .calc_edit_05 = 1000,
                            .calc_edit_06 = 70,
                            .calc_edit_07 = 0.01,
                            .calc_cmb_01 = 2};
  DosesInputs stillSlower = slowest;
  // With so small a dose the minute count no longer fits in std::int64_t. Converting such a double
  // to the integer type is undefined behaviour in C++, so the range has to be checked before the
  // conversion.
  stillSlower.calc_edit_07 = 1e-300;
  // Panels 18 and 19 are not listed although a rate exists: about 0.0000018 ml/h rounds to "0,00",
  // the same text as on the cleared page. 333333.33 mkg/ml prints as "333333,00" because only six
  // significant digits are kept.
  runFromClear({
      {"100 % at 0.01 mkg/min: 5e10 minutes, more than 2^31",
       slowest,
       {{&DosesTexts::calc_panel_03, "500000,00 mg"},
        {&DosesTexts::calc_panel_04, "5E08 mkg"},
        {&DosesTexts::calc_panel_05, "1000,00 mg/ml"},
        {&DosesTexts::calc_panel_06, "1E06 mkg/ml"},
        {&DosesTexts::calc_panel_12, "33,33 %"},
        {&DosesTexts::calc_panel_13, "1500,00 ml"},
        {&DosesTexts::calc_panel_14, "333,33 mg/ml"},
        {&DosesTexts::calc_panel_15, "333333,00 mkg/ml"},
        {&DosesTexts::calc_panel_25, "34722222d, 05h : 20m"}}},
      {"a count past 2^63 minutes keeps the previous duration", stillSlower, {}},
  });
}

// Each result is judged on its own. 1e300 % of 1e300 ml exceeds the largest double, so panels 03
// and 04 stay as they were, while the concentrations and the volume remain finite and are written.
// In the second step 1e300 mg over 1e-300 ml overflows the concentration itself, and everything
// derived from it is held back as well.
TEST(RecomputeDoses, ResultThatOverflowsKeepsItsPreviousText) {
  runFromClear({
      {"the stock mass overflows, the concentrations do not",
       {.calc_edit_01 = 1e300, .calc_edit_02 = 1e300},
       {{&DosesTexts::calc_panel_05, "1E301 mg/ml"},
        {&DosesTexts::calc_panel_06, "1E304 mkg/ml"},
        {&DosesTexts::calc_panel_12, "1E300 %"},
        {&DosesTexts::calc_panel_13, "1E300 ml"},
        {&DosesTexts::calc_panel_14, "1E301 mg/ml"},
        {&DosesTexts::calc_panel_15, "1E304 mkg/ml"}}},
      {"a lyophilisate whose concentration overflows is no stock",
       {.stock = StockSource::Lyophilisate,
        .calc_edit_03 = 1e300,
        .calc_edit_04 = 1e-300,
        .calc_edit_06 = 70,
        .calc_edit_07 = 5},
       {}},
  });
}

// Spells the captions out as literals because runFromClear takes its baseline from DosesClearTexts
// and would follow a changed caption without failing.
TEST(DosesClearTexts, InitialCaptions) {
  const DosesTexts t = DosesClearTexts();
  EXPECT_EQ(t.calc_panel_03, "0,00 mg");
  EXPECT_EQ(t.calc_panel_04, "0,00 mkg");
  EXPECT_EQ(t.calc_panel_05, "0,00 mg/ml");
  EXPECT_EQ(t.calc_panel_06, "0,00 mkg/ml");
  EXPECT_EQ(t.calc_panel_08, "0,00 %");
  EXPECT_EQ(t.calc_panel_09, "0,00 mg/ml");
  EXPECT_EQ(t.calc_panel_10, "0,00 mkg/ml");
  EXPECT_EQ(t.calc_panel_12, "0,00 %");
  EXPECT_EQ(t.calc_panel_13, "0,00 ml");
  EXPECT_EQ(t.calc_panel_14, "0,00 mg/ml");
  EXPECT_EQ(t.calc_panel_15, "0,00 mkg/ml");
  EXPECT_EQ(t.calc_panel_18, "0,00 ml/h");
  EXPECT_EQ(t.calc_panel_19, "0,00 gut/min");
  // The starting caption has no day part and is spaced differently from what MinutesToDuration(0)
  // returns, "00d, 00h : 00m". The two are not interchangeable.
  EXPECT_EQ(t.calc_panel_25, "00 h : 00 m");
  EXPECT_EQ(t.calc_panel_21, "0,00 mkg/kg/min");
  EXPECT_EQ(t.calc_panel_22, "0,00 mg/kg/min");
  EXPECT_EQ(t.calc_panel_23, "0,00 mkg/min");
  EXPECT_EQ(t.calc_panel_24, "0,00 mg/min");
}

TEST(DosesClearTexts, AllZeroInputsWriteNothing) {
  EXPECT_EQ(RecomputeDoses(DosesInputs{}, DosesClearTexts()), DosesClearTexts());
}

// Days are whole multiples of 1440 minutes, and hours and minutes split the rest: 3000 = 2 * 1440
// + 120 gives "02d, 02h : 00m". Two digits are a minimum width, so day counts from 100 up simply
// grow longer.
TEST(MinutesToDuration, DaysHoursMinutes) {
  struct Case {
    std::int64_t minutes;
    const char* text;
  };
  // The cases sit on both sides of each carry (59/60, 1439/1440, 14399/14400) and at the integer
  // limits. The most negative std::int64_t has no positive counterpart in that type, so its
  // magnitude cannot be formed by plain negation; its last digit is one higher than that of the
  // maximum, hence 08m against 07m.
  const Case cases[] = {
      {0, "00d, 00h : 00m"},
      {59, "00d, 00h : 59m"},
      {60, "00d, 01h : 00m"},
      {500, "00d, 08h : 20m"},
      {1439, "00d, 23h : 59m"},
      {1440, "01d, 00h : 00m"},
      {3000, "02d, 02h : 00m"},
      {14399, "09d, 23h : 59m"},
      {14400, "10d, 00h : 00m"},
      {125 * 1440, "125d, 00h : 00m"},
      {std::numeric_limits<std::int32_t>::max(), "1491308d, 02h : 07m"},
      {std::int64_t{1} << 31, "1491308d, 02h : 08m"},
      {std::numeric_limits<std::int64_t>::max(), "6405119470038038d, 18h : 07m"},
      // A negative dose while it is typed: one minus sign before the magnitude.
      {-1, "-00d, 00h : 01m"},
      {-285, "-00d, 04h : 45m"},
      {-3000, "-02d, 02h : 00m"},
      {std::numeric_limits<std::int64_t>::min(), "-6405119470038038d, 18h : 08m"},
  };
  for (const Case& c : cases) EXPECT_EQ(MinutesToDuration(c.minutes), c.text) << c.minutes;
}

}  // namespace
