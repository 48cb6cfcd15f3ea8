// FloatToFixed against the routine it replaced, kept here as it was: the
// whole 18-digit decimal expansion for every value. Random magnitudes, the
// halves where the rounding turns, a few units in the last place around
// them, the powers of ten and both separators must give the same texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "number_format.h"

namespace {

namespace reference {

// A decimal number in scientific layout: the point stands after the first digit, which has the
// weight 10^exponent. 12.5 is held as digits "125" followed by zeros, with exponent 1. The sign is
// kept apart so that rounding works on the magnitude.
struct Decimal {
  std::string digits;
  int exponent = 0;
  bool negative = false;
};

// Prints v with std::to_chars and reads the characters back into a Decimal. The precision counts
// digits after the point, hence significant - 1.
Decimal expand(double v, int significant) {
  char buf[64];
  // to_chars writes no terminator; the end passed to it leaves one byte free for the '\0' that the
  // loops and atoi below rely on.
  const auto res =
      std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, significant - 1);
  *res.ptr = '\0';
  Decimal d;
  const char* p = buf;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  }
  if (*p == 'e') d.exponent = std::atoi(p + 1);
  return d;
}

void roundAt(Decimal& d, int lastPower) {
  const int keep = d.exponent - lastPower + 1;
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The first digit lies at least two places below the last kept one, so the value cannot round up
  // to it: 0.0004 at hundredths becomes 0. With keep equal to 0 it still can, and 0.005 becomes
  // 0.01 through the carry below.
  if (keep < 0) {
    d.digits = "0";
    d.exponent = lastPower;
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') {
      d.digits[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[i];
    } else {
      // Every kept digit was 9, or none was kept, so the carry opens a new leading place: 999999.5
      // becomes 1 with exponent 6.
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  if (d.digits.empty()) {
    d.digits = "0";
    d.exponent = lastPower;
  }
}

bool allZero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

std::string exponentForm(const Decimal& d, bool negative, const std::string& sep) {
  // Trailing zeros are dropped but the first digit stays, so 1000000 gives "1E06" and 1234567,
  // once rounded, "1,23457E06".
  std::string digits = d.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  out += digits[0];
  if (digits.size() > 1) {
    out += sep;
    out += digits.substr(1);
  }
  out += 'E';
  int e = d.exponent;
  if (e < 0) {
    out += '-';
    e = -e;
  }
  if (e < 10) out += '0';
  out += std::to_string(e);
  return out;
}

std::string fixedPoint(const Decimal& d, int decimals, const std::string& sep) {
  std::string intPart;
  std::string fracPart;
  // Walks the powers of ten from the highest integer place down to the last decimal, starting at 0
  // at the least so that there is a digit before the point. Places without a stored digit print as
  // '0': 0.05 has its 5 at power -2 and gives "0,05".
  for (int power = std::max(d.exponent, 0); power >= -decimals; --power) {
    const int idx = d.exponent - power;
    const char c = (idx >= 0 && idx < static_cast<int>(d.digits.size())) ? d.digits[idx] : '0';
    (power >= 0 ? intPart : fracPart).push_back(c);
  }
  const bool negative = d.negative && !allZero(d.digits);
  std::string out = negative ? "-" : "";
  out += intPart;
  if (decimals > 0) out += sep + fracPart;
  return out;
}

std::string FloatToFixed(double v, const std::string& sep) {
  if (!std::isfinite(v)) return "нет данных";
  if (v == 0) return "0" + sep + "00";
  Decimal d = expand(v, 18);
  // Six significant digits, but nothing finer than hundredths. 12345.678 is thus rounded at tenths
  // and prints as "12345,70".
  roundAt(d, std::max(d.exponent - 5, -2));
  const bool zero = allZero(d.digits);
  const bool negative = d.negative && !zero;
  // Tested after rounding, because the carry can raise the exponent: 999999.5 starts with exponent
  // 5 and still ends as "1E06".
  if (!zero && d.exponent >= 6) return exponentForm(d, negative, sep);
  return fixedPoint(d, 2, sep);
}

}  // namespace reference

class FloatToFixedReference : public ::testing::Test {
 protected:
  // The separator is shared by the whole process, so it is set back to the comma for tests that
  // run later.
  void TearDown() override { tarvolin::SetDecimalSeparator(","); }

  // Both signs of v and of its neighbours up to `ulps` units in the last place.
  void expectSameAround(double v, int ulps) {
    double below = v;
    double above = v;
    check(v);
    for (int i = 0; i < ulps; ++i) {
      below = std::nextafter(below, -INFINITY);
      above = std::nextafter(above, INFINITY);
      check(below);
      check(above);
    }
  }

  // Compares both signs of v under the separator currently set. A mismatch is printed in hexfloat
  // too, which identifies the exact double where the decimal form may not.
  void check(double v) {
    for (const double s : {v, -v}) {
      const std::string text = tarvolin::FloatToFixed(s);
      if (text != reference::FloatToFixed(s, tarvolin::DecimalSeparator())) {
        ADD_FAILURE() << "FloatToFixed(" << std::hexfloat << s << std::defaultfloat << " = " << s
                      << ") gives " << text << ", was "
                      << reference::FloatToFixed(s, tarvolin::DecimalSeparator());
        ++failures_;
      }
      ASSERT_LT(failures_, 20) << "stopping after 20 differences";
    }
  }

  int failures_ = 0;
};

TEST_F(FloatToFixedReference, RandomMagnitudesFromTenToTheMinusSixToTheTwentyFive) {
  for (const char* sep : {",", "."}) {
    tarvolin::SetDecimalSeparator(sep);
    // The fixed seed, renewed for each separator, gives both passes the same values. Drawing the
    // exponent uniformly spreads the values evenly over the decades; drawing the value itself
    // would leave almost all of them near the top.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-6, 25);
    for (int i = 0; i < 150000; ++i) check(std::pow(10.0, exponent(random)));
    // Values with few decimals, as typed and computed on the pages.
    std::uniform_int_distribution<int> thousandths(0, 10000000);
    for (int i = 0; i < 50000; ++i) check(thousandths(random) / 1000.0);
  }
}

TEST_F(FloatToFixedReference, HalvesWhereTheRoundingTurns) {
  // Two decimals below 1000, one decimal from 10000, none from 100000, the
  // sixth digit in the exponent form.
  for (int k = 0; k < 100000; k += 3) expectSameAround((k + 0.5) / 100, 2);
  for (int k = 10000; k < 100000; k += 7) expectSameAround((k + 0.5) / 10, 2);
  // These halves are exact in binary, so they are true ties and must go up: 100000.5 gives
  // "100001,00".
  for (int k = 100000; k < 1000000; k += 37) expectSameAround(k + 0.5, 2);
  for (int e = 6; e <= 22; ++e) {
    for (int k = 100000; k < 1000000; k += 997) {
      // With e = 6 and k = 100000 this is 1000005, where the seventh digit decides and the result
      // is "1,00001E06".
      expectSameAround((k + 0.5) * std::pow(10.0, e - 5), 3);
    }
  }
}

TEST_F(FloatToFixedReference, PowersOfTenAndTheEdgesOfTheForms) {
  for (int e = -8; e <= 24; ++e) {
    const double p = std::pow(10.0, e);
    expectSameAround(p, 8);
    expectSameAround(p * (1 - 1e-12), 4);
    expectSameAround(p * (1 + 1e-12), 4);
    expectSameAround(p * 0.999995, 4);
    // Six nines followed by a 5 force a carry through all kept digits: for p = 1e5, 99999.95
    // becomes "100000,00", and for p = 1e6 the text changes form.
    expectSameAround(p * 0.9999995, 4);
  }
  for (const double v : {0.004, 0.005, 0.0049999, 999999.5, 999999.995, 99999.95, 99999.995,
                         9999.995, 999.995, 0.995, 0.095, 1e21, 1e22, 1e23, 1.5e100, 5e-324,
                         2.2250738585072014e-308, 1.7976931348623157e308}) {
    // Stepping up from the largest double reaches infinity and stepping down from 5e-324 passes
    // through zero, so both special cases are compared as well.
    expectSameAround(v, 8);
  }
}

}  // namespace
