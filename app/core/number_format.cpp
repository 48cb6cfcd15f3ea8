#include "number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

namespace tarvolin {
namespace {

std::string& separatorStorage() {
  static std::string separator = ",";
  return separator;
}

// The decimal digits of |v| rounded to `significant` digits, and the power
// of ten of the first one: v = 0.d1d2d3... x 10^(exponent + 1).
struct Decimal {
  std::string digits;  // no leading zeros unless the value is zero
  int exponent = 0;    // position of the first digit: 10^exponent
  bool negative = false;
};

Decimal expand(double v, int significant) {
  // to_chars is exact and, unlike printf, ignores the C locale that Qt sets.
  char buf[64];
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

// Keeps the digits up to and including the one of weight 10^lastPower,
// rounding half away from zero on the dropped digits.
void roundAt(Decimal& d, int lastPower) {
  const int keep = d.exponent - lastPower + 1;  // digits kept
  if (keep >= static_cast<int>(d.digits.size())) return;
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

void stripTrailingZeros(std::string& s) {
  while (s.size() > 1 && s.back() == '0') s.pop_back();
}

std::string exponentForm(const Decimal& d, bool negative) {
  std::string digits = d.digits;
  stripTrailingZeros(digits);
  std::string out = negative ? "-" : "";
  out += digits[0];
  if (digits.size() > 1) {
    out += DecimalSeparator();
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

// Fixed point: a minus sign unless the digits are all zero, the integer
// digits (at least one), then the separator and exactly `decimals` decimals.
std::string fixedPoint(const Decimal& d, int decimals) {
  std::string intPart;
  std::string fracPart;
  for (int power = std::max(d.exponent, 0); power >= -decimals; --power) {
    const int idx = d.exponent - power;
    const char c = (idx >= 0 && idx < static_cast<int>(d.digits.size())) ? d.digits[idx] : '0';
    (power >= 0 ? intPart : fracPart).push_back(c);
  }
  const bool negative = d.negative && !allZero(d.digits);
  std::string out = negative ? "-" : "";
  out += intPart;
  if (decimals > 0) out += DecimalSeparator() + fracPart;
  return out;
}

// Powers of ten from 10^-3 to 10^21 (those from 10^0 exact in a double).
constexpr double kDecades[] = {1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,
                               1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14,
                               1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21};
constexpr int kFirstDecade = -3;

double exactPowerOfTen(int e) { return kDecades[e - kFirstDecade]; }

// Writes n in decimal at `out` and returns the end.
char* writeDigits(char* out, std::uint64_t n) { return std::to_chars(out, out + 20, n).ptr; }

char* writeSeparator(char* out) {
  const std::string& sep = DecimalSeparator();
  return std::copy(sep.begin(), sep.end(), out);
}

// FloatToFixed without the 18-digit expansion, for the magnitudes the pages
// show. The value scaled to its last kept digit is made in one rounded double
// operation: within 1.2e-10 of the exact value and of the expansion's, whose
// 18 digits are within 5e-13. So wherever the scaled value lies further than
// 1e-9 from a half, and the value not within a relative 1e-12 below a power
// of ten (where the expansion could carry into one more digit) nor near an
// inexact one, all three round alike and the text is the expansion's. Elsewhere it gives false and
// the expansion decides.
bool quickFixed(double v, std::string& text) {
  // A separator of the user's locale is a character or two; a longer one is
  // not worth a larger buffer.
  if (DecimalSeparator().size() > 16) return false;
  const double a = std::fabs(v);
  if (a < 0.004) {  // below half a hundredth even after the 18-digit rounding
    text = "0" + DecimalSeparator() + "00";
    return true;
  }
  if (!(a < kDecades[std::size(kDecades) - 1])) return false;
  // The power of ten of the first digit.
  const int index = static_cast<int>(std::upper_bound(std::begin(kDecades), std::end(kDecades), a) -
                                     std::begin(kDecades)) -
                    1;
  const double lower = kDecades[index];
  const double upper = kDecades[index + 1];
  // From 10^0 up the powers are exact: a value on one is no doubt.
  const bool lowerExact = index + kFirstDecade >= 0;
  if ((!lowerExact && a - lower < lower * 1e-12) || upper - a < upper * 1e-12) return false;
  int exponent = index + kFirstDecade;

  // At most 6 significant digits and at most 2 decimals.
  const int lastPower = std::max(exponent - 5, -2);
  const double scaled =
      lastPower >= 0 ? a / exactPowerOfTen(lastPower) : a * exactPowerOfTen(-lastPower);
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < 1e-9) return false;
  const std::uint64_t kept = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  // Rounding 9...9 up makes one digit more.
  if (static_cast<double>(kept) >= exactPowerOfTen(exponent - lastPower + 1)) ++exponent;

  char buf[48];
  char* out = buf;
  if (v < 0 && kept != 0) *out++ = '-';
  if (kept != 0 && exponent >= 6) {
    // Exponent form: the kept digits without trailing zeros.
    char digits[24];
    char* end = writeDigits(digits, kept);
    while (end - digits > 1 && end[-1] == '0') --end;
    *out++ = digits[0];
    if (end - digits > 1) {
      out = writeSeparator(out);
      out = std::copy(digits + 1, end, out);
    }
    *out++ = 'E';
    if (exponent < 10) *out++ = '0';
    out = writeDigits(out, static_cast<std::uint64_t>(exponent));
  } else {
    // Fixed point; here lastPower is -2, -1 or 0.
    const std::uint64_t hundredths =
        kept * static_cast<std::uint64_t>(exactPowerOfTen(lastPower + 2));
    out = writeDigits(out, hundredths / 100);
    out = writeSeparator(out);
    *out++ = static_cast<char>('0' + hundredths / 10 % 10);
    *out++ = static_cast<char>('0' + hundredths % 10);
  }
  text.assign(buf, out);
  return true;
}

}  // namespace

void SetDecimalSeparator(std::string separator) {
  separatorStorage() = separator.empty() ? std::string(",") : std::move(separator);
}

const std::string& DecimalSeparator() { return separatorStorage(); }

std::string FloatToFixed(double v) {
  if (!std::isfinite(v)) return "нет данных";
  if (v == 0) return "0" + DecimalSeparator() + "00";
  if (std::string text; quickFixed(v, text)) return text;
  Decimal d = expand(v, 18);
  // At most 6 significant digits and at most 2 decimals.
  roundAt(d, std::max(d.exponent - 5, -2));
  const bool zero = allZero(d.digits);
  const bool negative = d.negative && !zero;
  if (!zero && d.exponent >= 6) return exponentForm(d, negative);
  return fixedPoint(d, 2);
}

std::string FormatFixed(double v, int decimals) {
  if (!std::isfinite(v)) return "нет данных";
  decimals = std::clamp(decimals, 0, 17);
  Decimal d = expand(v, 18);
  roundAt(d, -decimals);
  return fixedPoint(d, decimals);
}

std::string FloatToGeneral(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NAN" : (v > 0 ? "INF" : "-INF");
  if (v == 0) return "0";
  Decimal d = expand(v, 15);
  std::string digits = d.digits;
  stripTrailingZeros(digits);
  const std::string sign = d.negative ? "-" : "";
  if (d.exponent >= 15 || d.exponent < -5) {
    Decimal e = d;
    e.digits = digits;
    // General format writes the exponent with a sign and at least two digits.
    std::string out = sign;
    out += digits[0];
    if (digits.size() > 1) out += DecimalSeparator() + digits.substr(1);
    out += d.exponent < 0 ? "E-" : "E+";
    const int a = std::abs(d.exponent);
    if (a < 10) out += '0';
    return out + std::to_string(a);
  }
  std::string out = sign;
  if (d.exponent < 0) {
    out += "0" + DecimalSeparator() + std::string(-d.exponent - 1, '0') + digits;
    return out;
  }
  const int intDigits = d.exponent + 1;
  if (static_cast<int>(digits.size()) <= intDigits) {
    out += digits + std::string(intDigits - digits.size(), '0');
  } else {
    out += digits.substr(0, intDigits) + DecimalSeparator() + digits.substr(intDigits);
  }
  return out;
}

namespace {

// Whether a non-zero number in C form ("-0.001e-5") has a magnitude below 1,
// from the place of its first significant digit and its exponent.
bool belowOne(const char* c) {
  if (*c == '-' || *c == '+') ++c;
  long long place = 0;  // decimal exponent of the first significant digit
  bool found = false;
  bool fraction = false;
  for (; *c && *c != 'e'; ++c) {
    if (*c == '.') {
      fraction = true;
    } else if (!found && *c != '0') {
      found = true;
      place = fraction ? place - 1 : 0;
    } else if (found && !fraction) {
      ++place;
    } else if (!found && fraction) {
      --place;
    }
  }
  long long exponent = 0;
  if (*c == 'e') {
    ++c;
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+') ++c;
    for (; *c; ++c) exponent = std::min<long long>(exponent * 10 + (*c - '0'), 1'000'000'000);
    if (negative) exponent = -exponent;
  }
  return found && place + exponent < 0;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
  const std::string& sep = DecimalSeparator();
  size_t i = 0;
  const size_t n = text.size();
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (i < n && blank(text[i])) ++i;
  size_t end = n;
  while (end > i && blank(text[end - 1])) --end;

  std::string c;  // the number in C form for strtod
  if (i < end && (text[i] == '+' || text[i] == '-')) c += text[i++];
  bool digits = false;
  bool separator = false;
  while (i < end) {
    const char ch = text[i];
    if (ch >= '0' && ch <= '9') {
      c += ch;
      digits = true;
      ++i;
    } else if (!separator && text.substr(i, sep.size()) == sep) {
      c += '.';
      separator = true;
      i += sep.size();
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) c += text[i++];
    bool expDigits = false;
    while (i < end && text[i] >= '0' && text[i] <= '9') {
      c += text[i++];
      expDigits = true;
    }
    if (!expDigits) return std::nullopt;
  }
  if (i != end) return std::nullopt;
  // from_chars is locale-independent; it rejects a leading '+'.
  const char* first = c.c_str();
  if (*first == '+') ++first;
  double v = 0;
  const auto res = std::from_chars(first, c.c_str() + c.size(), v);
  if (res.ec == std::errc::result_out_of_range && belowOne(first)) {
    // Too small for a double: the number is there, it reads as zero.
    return *first == '-' ? -0.0 : 0.0;
  }
  if (res.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace tarvolin
