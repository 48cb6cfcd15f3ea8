/*
 * Checks how numbers become text and how text becomes numbers again. The decimal separator is
 * state shared by the whole program, so the fixture sets it before and after each test. The
 * formatters differ in what they limit: one caps the significant digits and shows two decimals,
 * one writes a given number of decimals at any length, and one keeps up to fifteen digits without
 * padding. The parser is checked on its own and then on the output of the last formatter.
 */
#include "number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using tarvolin::FloatToFixed;
using tarvolin::FloatToGeneral;
using tarvolin::ParseDecimal;

class NumberFormat : public ::testing::Test {
 protected:
  void SetUp() override { tarvolin::SetDecimalSeparator(","); }
  // A test may switch the separator, and without this the change would leak into other tests in
  // the same process.
  void TearDown() override { tarvolin::SetDecimalSeparator(","); }
};

struct FixedCase {
  double v;
  const char* text;
};

// The value is rounded once, at the second decimal or the sixth significant digit, whichever comes
// first. 2.675 shows why once matters: it is stored slightly below the half and gives 2,67, while
// passing through 2.67500 would give 2,68. Places lost to the digit limit are filled with zeros,
// as in 12345,70.
const FixedCase kFixed[] = {
    {0, "0,00"},
    {-0.0, "0,00"},
    {2, "2,00"},
    {0.125, "0,13"},  // a half, exact in binary, away from zero
    {-0.125, "-0,13"},
    {0.375, "0,38"},
    {2.675, "2,67"},  // 2.67499999999999982... in binary
    {1.005, "1,00"},  // 1.00499999999999989...
    {0.005, "0,01"},  // 0.005000000000000000104...
    {0.004999, "0,00"},
    {-0.004, "0,00"},  // rounds to zero: no minus sign
    {-6, "-6,00"},
    {53.3245, "53,32"},
    {99.995, "100,00"},      // 99.99500000000000454...
    {12345.67, "12345,70"},  // five integer digits keep one decimal
    {12345.65, "12345,60"},  // 12345.649999999999636... in binary
    {-12345.75, "-12345,80"},
    {99999.96, "100000,00"},
    {100000, "100000,00"},
    {123456.78, "123457,00"},  // six integer digits keep none
    {999999.4, "999999,00"},
    {999999.995, "1E06"},  // rounds up to seven digits
    {1000000, "1E06"},
    {-1000000, "-1E06"},
    {1234567, "1,23457E06"},
    {20000000, "2E07"},
    {1e15, "1E15"},
    {1.5e100, "1,5E100"},
};

TEST_F(NumberFormat, FloatToFixedRoundsToSixDigitsAndTwoDecimals) {
  for (const FixedCase& c : kFixed) EXPECT_EQ(FloatToFixed(c.v), c.text) << c.v;
}

// The separator is read when the text is made, and it applies to the exponent form as well.
TEST_F(NumberFormat, FloatToFixedUsesTheProgramSeparator) {
  tarvolin::SetDecimalSeparator(".");
  EXPECT_EQ(FloatToFixed(53.3245), "53.32");
  EXPECT_EQ(FloatToFixed(1234567), "1.23457E06");
}

// Infinity and NaN can come out of a division, and the reader gets words for them in place of a
// number.
TEST_F(NumberFormat, FloatToFixedShowsNoNumberForNonFiniteValues) {
  for (double v :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(FloatToFixed(v), "нет данных");
}

struct FormatFixedCase {
  double v;
  int decimals;
  const char* text;
};

// Halves go away from zero, so 2.5 without decimals is 3, and then no separator is written. Unlike
// the table above, 1234567.891 keeps its integer digits in full.
const FormatFixedCase kFormatFixed[] = {
    {0, 2, "0,00"},      {-0.0, 2, "0,00"},    {6, 2, "6,00"},     {0.125, 2, "0,13"},
    {1.005, 2, "1,00"},  {-0.004, 2, "0,00"},  {0.006, 2, "0,01"}, {1234567.891, 2, "1234567,89"},
    {9.999, 2, "10,00"}, {-150, 2, "-150,00"}, {2.5, 0, "3"},      {0.1, 1, "0,1"},
    {7.35, 4, "7,3500"},
};

TEST_F(NumberFormat, FormatFixedWritesExactlyTheDecimalsWithoutADigitLimit) {
  for (const FormatFixedCase& c : kFormatFixed)
    EXPECT_EQ(tarvolin::FormatFixed(c.v, c.decimals), c.text) << c.v << " " << c.decimals;
}

struct GeneralCase {
  double v;
  const char* text;
};

// Fifteen digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and shown as 0,3.
// The exponent form starts at 1e15 and below 0.00001, and here it carries a plus sign, which
// FloatToFixed leaves out.
const GeneralCase kGeneral[] = {
    {0, "0"},
    {-2.108, "-2,108"},
    {0.47, "0,47"},
    {-0.14, "-0,14"},
    {0.06, "0,06"},
    {-0.007, "-0,007"},
    {-3.353, "-3,353"},
    {1, "1"},
    {-1.684, "-1,684"},
    {100, "100"},
    {0.1 + 0.2, "0,3"},
    {123456789012345, "123456789012345"},
    {1e15, "1E+15"},
    {0.00001, "0,00001"},
    {0.000001, "1E-06"},
    {2.5e-7, "2,5E-07"},
};

TEST_F(NumberFormat, FloatToGeneralKeepsFifteenDigitsWithoutTrailingZeros) {
  for (const GeneralCase& c : kGeneral) EXPECT_EQ(FloatToGeneral(c.v), c.text) << c.v;
}

// The value is compared only when ok is true, so in the failing rows it is a filler.
struct ParseCase {
  const char* text;
  bool ok;
  double v;
};

// Spaces around the number and a missing digit on one side of the separator are accepted, but a
// point is not while the separator is a comma. Overflow is a failure and underflow is a zero. What
// counts is the final value, not the exponent: 0,0001e310 is 1e306 and fits.
const ParseCase kParse[] = {
    {"0", true, 0},
    {"-2,108", true, -2.108},
    {"+1,5", true, 1.5},
    {" 3 ", true, 3},
    {",5", true, 0.5},
    {"5,", true, 5},
    {"1E3", true, 1000},
    {"-2,108E0", true, -2.108},
    {"1e-2", true, 0.01},
    {"", false, 0},
    {"-", false, 0},
    {",", false, 0},
    {"abc", false, 0},
    {"1.5", false, 0},
    {"1,5,", false, 0},
    {"1E", false, 0},
    {"1E+", false, 0},
    {"--1", false, 0},
    {"1 2", false, 0},
    {"1E999", false, 0},
    {"1e-999", true, 0},
    {"-1e-999", true, -0.0},
    {"1e-320", true, 1e-320},
    {"-1E-99999999999", true, -0.0},
    {"0,"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0"
     "00000000000000000000000000000000000000000000000000001",
     true, 0},
    {"100000e-1000", true, 0},
    {"0,0001e310", true, 1e306},
    {"1e309", false, 0},
    {"-99999e99999", false, 0},
};

TEST_F(NumberFormat, ParseDecimalReadsTheProgramSeparatorOnly) {
  for (const ParseCase& c : kParse) {
    const auto v = ParseDecimal(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << '"' << c.text << '"';
    if (v && c.ok) {
      // This allows a few units in the last place and takes 0 and -0.0 as equal.
      EXPECT_DOUBLE_EQ(*v, c.v) << c.text;
    }
  }
}

// These values have far fewer than fifteen significant digits, so the text loses nothing and exact
// equality is expected.
TEST_F(NumberFormat, GeneralTextsParseBackToTheSameValue) {
  for (double v : {-2.108, 0.47, -0.007, 0.663, -1.15, 0.891, 123.456}) {
    const auto back = ParseDecimal(FloatToGeneral(v));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, v);
  }
}

}  // namespace
