// a x b + c of the mini-calculators: exact, then rounded as an 80-bit long
// double rounds it. The table pins the figures for every compiler; where
// long double is the x87 format, a randomised run compares with the routine
// the calculators used before, which made the same figures in long double.
#include "multiply_add.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <random>

namespace {

using tarvolin::MultiplyAdd;

constexpr std::int64_t kMax = INT64_MAX;
constexpr std::int64_t kMin = INT64_MIN;

TEST(MultiplyAdd, ExactThenRoundedTwiceToNearestEven) {
  struct Case {
    std::int64_t a, b, c;
    double value;
  };
  const Case cases[] = {
      {0, 0, 0, 0.0},
      {120, 2, 80, 320.0},
      {-7, 3, 1, -20.0},
      {kMax, 1, 0, 0x1p63},                           // 2^63 - 1 is rounded up
      {kMax, 2, kMax, 0x1.8p64},                      // a sum past 2^64
      {kMin, kMin, 0, 0x1p126},                       // the largest product
      {kMin, kMax, kMin, -0x1p126},                   // and the most negative value
      {kMax, kMax, kMax, 0x1p126},                    // (2^63 - 1)^2 + 2^63 - 1
      {(1LL << 53) + 1, 1, 0, 0x1p53},                // a tie to even, downwards
      {(1LL << 53) + 3, 1, 0, 0x1.0000000000002p53},  // and upwards
      // 2^64 + 2^11 + 1 rounds to 2^64 + 2^11 in 64 bits, a tie that then goes
      // down to 2^64: rounded once it would be 2^64 + 2^12.
      {1LL << 62, 4, 2049, 0x1p64},
      {-(1LL << 62), 4, -2049, -0x1p64},
      {1LL << 62, 4, 2050, 0x1.0000000000001p64},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MultiplyAdd(c.a, c.b, c.c), c.value) << c.a << " x " << c.b << " + " << c.c;
  }
}

#if LDBL_MANT_DIG == 64 && defined(__GNUC__)
// The calculators' routines before MultiplyAdd: exact in 64 bits, long double
// past that.
double oldProduct(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (!__builtin_mul_overflow(a, b, &r)) return static_cast<double>(r);
  return static_cast<double>(static_cast<long double>(a) * static_cast<long double>(b));
}

double oldPressureSum(std::int64_t systolic, std::int64_t diastolic) {
  std::int64_t twice = 0;
  std::int64_t sum = 0;
  if (!__builtin_mul_overflow(diastolic, std::int64_t{2}, &twice) &&
      !__builtin_add_overflow(systolic, twice, &sum)) {
    return static_cast<double>(sum);
  }
  return static_cast<double>(static_cast<long double>(systolic) +
                             2.0L * static_cast<long double>(diastolic));
}

// Any length from 0 to 63 bits, either sign, often with trailing zeros so
// that ties come up.
std::int64_t randomValue(std::mt19937_64& random) {
  const int bits = static_cast<int>(random() % 64);
  std::uint64_t v = bits == 0 ? 0 : random() >> (64 - bits);
  if (random() % 2 != 0) v &= ~((std::uint64_t{1} << (random() % 48)) - 1);
  if (random() % 2 != 0) v |= std::uint64_t{1} << (bits == 0 ? 0 : bits - 1);
  const auto value = static_cast<std::int64_t>(v & (std::uint64_t{kMax}));
  return random() % 2 != 0 ? -value : value;
}

TEST(MultiplyAdd, SameAsTheLongDoubleRoutines) {
  std::mt19937_64 random(20261221);
  for (int i = 0; i < 400000; ++i) {
    const std::int64_t a = randomValue(random);
    const std::int64_t b = randomValue(random);
    ASSERT_EQ(MultiplyAdd(a, b, 0), oldProduct(a, b)) << a << " x " << b;
    ASSERT_EQ(MultiplyAdd(b, 2, a), oldPressureSum(a, b)) << a << " + 2 x " << b;
  }
  const std::int64_t edges[] = {0,
                                1,
                                -1,
                                2,
                                3,
                                kMax,
                                kMax - 1,
                                kMin,
                                kMin + 1,
                                1LL << 62,
                                (1LL << 53) + 1,
                                999999999999999999,
                                -999999999999999999};
  for (const std::int64_t a : edges) {
    for (const std::int64_t b : edges) {
      EXPECT_EQ(MultiplyAdd(a, b, 0), oldProduct(a, b)) << a << " x " << b;
      EXPECT_EQ(MultiplyAdd(b, 2, a), oldPressureSum(a, b)) << a << " + 2 x " << b;
    }
  }
}
#endif

}  // namespace
