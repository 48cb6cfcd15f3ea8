#include "multiply_add.h"

#include <bit>
#include <cmath>

namespace tarvolin {
namespace {

// An unsigned 128-bit integer, or a signed one in two's complement.
struct Wide {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
};

bool less(Wide x, Wide y) { return x.hi != y.hi ? x.hi < y.hi : x.lo < y.lo; }
bool equal(Wide x, Wide y) { return x.hi == y.hi && x.lo == y.lo; }

Wide add(Wide x, Wide y) {
  Wide r{x.hi + y.hi, x.lo + y.lo};
  if (r.lo < x.lo) ++r.hi;
  return r;
}

Wide negate(Wide x) { return add(Wide{~x.hi, ~x.lo}, Wide{0, 1}); }

Wide fromInt(std::int64_t v) {
  return Wide{v < 0 ? ~std::uint64_t{0} : 0, static_cast<std::uint64_t>(v)};
}

std::uint64_t magnitude(std::int64_t v) {
  return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// The full product of two 64-bit magnitudes, from four 32 x 32-bit products.
Wide multiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow = 0xffffffffu;
  const std::uint64_t ll = (a & kLow) * (b & kLow);
  const std::uint64_t lh = (a & kLow) * (b >> 32);
  const std::uint64_t hl = (a >> 32) * (b & kLow);
  const std::uint64_t hh = (a >> 32) * (b >> 32);
  const std::uint64_t mid = (ll >> 32) + (lh & kLow) + (hl & kLow);
  return Wide{hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & kLow)};
}

int bitLength(Wide x) {
  return x.hi != 0 ? 128 - std::countl_zero(x.hi) : 64 - std::countl_zero(x.lo);
}

// x >> k and x mod 2^k, for 0 < k < 128.
Wide shiftRight(Wide x, int k) {
  if (k >= 64) return Wide{0, x.hi >> (k - 64)};
  return Wide{x.hi >> k, (x.lo >> k) | (x.hi << (64 - k))};
}

Wide lowBits(Wide x, int k) {
  if (k >= 64) return Wide{x.hi & ((std::uint64_t{1} << (k - 64)) - 1), x.lo};
  return Wide{0, x.lo & ((std::uint64_t{1} << k) - 1)};
}

Wide powerOfTwo(int k) {
  return k >= 64 ? Wide{std::uint64_t{1} << (k - 64), 0} : Wide{0, std::uint64_t{1} << k};
}

// The magnitude x rounded to `bits` (at most 64) significant bits, to nearest
// even: the significand returned, its power of two added to `exponent`.
std::uint64_t roundToBits(Wide x, int bits, int& exponent) {
  const int length = bitLength(x);
  if (length <= bits) return x.lo;
  const int dropped = length - bits;
  std::uint64_t significand = shiftRight(x, dropped).lo;
  const Wide rest = lowBits(x, dropped);
  const Wide half = powerOfTwo(dropped - 1);
  if (less(half, rest) || (equal(rest, half) && (significand & 1) != 0)) ++significand;
  exponent += dropped;
  // Rounding up 1...1 gives the next power of two, one bit longer.
  const bool carried = bits == 64 ? significand == 0 : significand >> bits != 0;
  if (carried) {
    significand = std::uint64_t{1} << (bits - 1);
    ++exponent;
  }
  return significand;
}

}  // namespace

double MultiplyAdd(std::int64_t a, std::int64_t b, std::int64_t c) {
  Wide product = multiply(magnitude(a), magnitude(b));
  if ((a < 0) != (b < 0)) product = negate(product);
  // |a x b| <= 2^126 and |c| <= 2^63: the sum fits in 128 signed bits.
  const Wide sum = add(product, fromInt(c));
  const bool negative = (sum.hi >> 63) != 0;
  const Wide size = negative ? negate(sum) : sum;

  int exponent = 0;
  const std::uint64_t extended = roundToBits(size, 64, exponent);
  const std::uint64_t significand = roundToBits(Wide{0, extended}, 53, exponent);
  // At most 53 bits: exact as a double, and so is the scaling.
  const double value = std::ldexp(static_cast<double>(significand), exponent);
  return negative ? -value : value;
}

}  // namespace tarvolin
