#pragma once
// Number texts shared by every page: the two-decimal format, the general
// format of the correction weights and the reading of typed decimals. All use
// one program-wide decimal separator, read from the system locale at start-up.

#include <optional>
#include <string>
#include <string_view>

namespace tarvolin {

// The separator used for writing and reading numbers; the comma of the
// Russian setting until the program sets the locale's own.
void SetDecimalSeparator(std::string separator);
const std::string& DecimalSeparator();

// Two decimals after rounding to at most 6 significant digits (half away from
// zero, on an 18-digit decimal expansion); the short exponent form ("1E06",
// "1,23457E06") from 7 integer digits up. A value that is not finite has no
// number to show: it gives "нет данных" (callers guard before this).
std::string FloatToFixed(double v);

// Fixed point with exactly `decimals` decimals (0 to 17) and no limit of
// significant digits, rounded half away from zero on the same 18-digit
// expansion: the text a decimal spin field shows for its value.
std::string FormatFixed(double v, int decimals);

// General format: 15 significant digits, trailing zeros dropped, "0" for zero,
// exponent form only for very large or very small magnitudes.
std::string FloatToGeneral(double v);

// Reads a decimal number written with the program's separator: optional
// blanks around it, an optional sign, digits with at most one separator, an
// optional exponent ("E" or "e", optional sign, digits). Anything else, or a
// result that is not finite, gives no value; a number too small for a double
// reads as zero.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace tarvolin
