#pragma once
// The program's decimal separator in tests: set for one test (restored when
// the test leaves, also on a failure), and numbers written as the program
// shows them whichever separator the user's settings gave it.

#include <QString>
#include <string>

#include "number_format.h"

// A number the test writes with the comma ("7,35"), as the program shows it:
// "7.35" where the user's settings give the point.
inline QString Local(const char* commaText) {
  return QString::fromUtf8(commaText).replace(QLatin1Char(','),
                                              QString::fromStdString(tarvolin::DecimalSeparator()));
}

// The same number with the separator the program does not show: what a user
// used to the other one types.
inline QString OtherSeparator(const char* commaText) {
  return QString::fromUtf8(commaText).replace(QLatin1Char(','), tarvolin::DecimalSeparator() == ","
                                                                    ? QStringLiteral(".")
                                                                    : QStringLiteral(","));
}

class SeparatorScope {
 public:
  explicit SeparatorScope(const char* separator) : saved_(tarvolin::DecimalSeparator()) {
    tarvolin::SetDecimalSeparator(separator);
  }
  ~SeparatorScope() { tarvolin::SetDecimalSeparator(saved_); }
  SeparatorScope(const SeparatorScope&) = delete;
  SeparatorScope& operator=(const SeparatorScope&) = delete;

 private:
  std::string saved_;
};
