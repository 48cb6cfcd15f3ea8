/*
 * Runs the mini-calculators over tables of integer inputs and compares the text each returns. The
 * expected texts use a decimal comma, and "err" stands where no figure can be given. The largest
 * inputs push the sums and products past 32 and 64 bits, where the text must still show the true
 * value. A failed row streams its inputs and the rest of the table still runs.
 */
#include "minicalcs.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr std::int64_t kMax = 2147483647;
constexpr std::int64_t kTyped = 999999999999999999;  // 18 digits, the most a field takes
constexpr std::int64_t kInt64Max = INT64_MAX;

// The expected value is (sys + 2 x dia) / 3, so 120/80 gives 280 / 3 = 93.33.
TEST(MeanArterialPressure, SystolicPlusTwiceDiastolicOverThree) {
  struct Case {
    std::int64_t sys, dia;
    const char* text;
  };
  const Case cases[] = {
      {120, 80, "93,33"},
      {0, 0, "0,00"},
      {300, 300, "300,00"},
      {1, 0, "0,33"},
      {kMax, kMax, "2,14748E09"},            // the sum is past 2^31
      {kInt64Max, kInt64Max, "9,22337E18"},  // and past 2^63
  };
  for (const Case& c : cases)
    EXPECT_EQ(tarvolin::MeanArterialPressure(c.sys, c.dia), c.text) << c.sys << "/" << c.dia;
}

// FiO2 is a percentage, so the ratio is PaO2 x 100 / FiO2: 95 x 100 / 21 = 452.38. A zero FiO2
// gives "err", a zero PaO2 a plain 0.
TEST(OxygenationIndex, PaO2OverFiO2Fraction) {
  struct Case {
    std::int64_t pao2, fio2;
    const char* text;
  };
  const Case cases[] = {
      {80, 40, "200,00"},
      {95, 21, "452,38"},
      {0, 21, "0,00"},
      {80, 0, "err"},
      {kMax, 21, "1,02261E10"},  // PaO2 x 100 is past 2^31
      {kMax, 100, "2,14748E09"},
      {kTyped, 21, "4,7619E18"},  // PaO2 x 100 is past 2^63
      {kInt64Max, 100, "9,22337E18"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tarvolin::OxygenationIndex(c.pao2, c.fio2), c.text) << c.pao2 << "/" << c.fio2;
}

// The arguments are list positions, and points fall as the position rises: 2, 2, 2 scores 3 + 5 +
// 4 = 12. Position 0 is the heading, so it has no points.
TEST(MiniGlasgow, TotalOrErrWhileAListShowsItsHeading) {
  struct Case {
    int e, m, v;
    const char* text;
  };
  const Case cases[] = {
      {2, 2, 2, "12"},  // на речь, дифференцированные, спутанность речи
      {1, 1, 1, "15"},  {4, 6, 5, "3"},   {0, 1, 1, "err"},
      {1, 0, 1, "err"}, {1, 1, 0, "err"}, {5, 1, 1, "err"},  // no such item
      {1, 7, 1, "err"}, {1, 1, 6, "err"}, {-1, 1, 1, "err"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tarvolin::MiniGlasgow(c.e, c.m, c.v), c.text) << c.e << c.m << c.v;
}

TEST(MiniGlasgow, ListItems) {
  EXPECT_EQ(tarvolin::MiniGcsEyeItems()[2], "на речь");
  EXPECT_EQ(tarvolin::MiniGcsMotorItems()[0], "двигательная активность");
  EXPECT_EQ(tarvolin::MiniGcsMotorItems()[6], "отсутствует");
  EXPECT_EQ(tarvolin::MiniGcsVerbalItems()[4], "нечленораздельные звуки");
}

// The rate is hr x cvp divided by (sys + 2 x dia) / 3: 1000 / 93.33 = 10.71. Zero pressure gives
// "err" even when the product is zero too.
TEST(AdjustedHeartRate, RateTimesCvpOverMeanPressure) {
  struct Case {
    std::int64_t hr, cvp, sys, dia;
    const char* text;
  };
  const Case cases[] = {
      {100, 10, 120, 80, "10,71"},
      {0, 0, 0, 0, "err"},
      {100, 10, 0, 0, "err"},
      {100, 10, 3, 0, "1000,00"},
      {0, 10, 120, 80, "0,00"},
      // Product and pressure sum past 2^31: the true quotient.
      {kMax, kMax, kMax, kMax, "2,14748E09"},
      {kMax, kMax, 1, 0, "1,38351E19"},
      // Product past 2^63.
      {kTyped, 100, 120, 80, "1,07143E18"},
      {kInt64Max, kInt64Max, 3, 0, "8,50706E37"},
      // Product and pressure sum both past 2^63.
      {kInt64Max, 3, kInt64Max, kInt64Max, "3,00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tarvolin::AdjustedHeartRate(c.hr, c.cvp, c.sys, c.dia), c.text)
        << c.hr << " " << c.cvp << " " << c.sys << "/" << c.dia;
  }
}

// FiO2 is a percentage here too: 0.21 x 713 = 149.73, less 90 and 40 leaves 19.73. A negative
// gradient is shown with its sign, not cut to zero.
TEST(AlveolarArterialGradient, FiO2Times713MinusPaO2MinusPaCO2) {
  struct Case {
    std::int64_t fio2, pao2, paco2;
    const char* text;
  };
  const Case cases[] = {
      {21, 0, 0, "149,73"},
      {21, 90, 40, "19,73"},
      {100, 500, 300, "-87,00"},
      {21, 500, 300, "-650,27"},
      {kMax, kMax, kMax, "1,10166E10"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tarvolin::AlveolarArterialGradient(c.fio2, c.pao2, c.paco2), c.text)
        << c.fio2 << " " << c.pao2 << " " << c.paco2;
  }
}

}  // namespace
