#pragma once
// Sets the program's decimal separator for one test and restores the one
// before when the test leaves, also on a failure.

#include <string>

#include "number_format.h"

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
