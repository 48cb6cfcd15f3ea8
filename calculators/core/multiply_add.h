#pragma once
// a x b + c for the mini-calculators' integer fields. A field holds up to 18
// typed digits, so a product or a sum can pass 2^63. The value is made
// exactly in 128 bits and then rounded as an x86 80-bit long double rounds
// it (g++ and clang on Linux and MinGW): first to a 64-bit significand, then
// to a double, both to nearest even. So every compiler gives the same
// figures, MSVC too, whose long double is only a double; while the exact
// value fits in 64 bits this is the plain conversion to double.

#include <cstdint>

namespace tarvolin {

double MultiplyAdd(std::int64_t a, std::int64_t b, std::int64_t c);

}  // namespace tarvolin
