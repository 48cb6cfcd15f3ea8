/*
 * Picks the Russian noun form by the last decimal digit after ruling out teens: 21 gives " балл",
 * 12 gives " баллов".
 */
#include "points_word.h"

namespace tarvolin {

std::string PointsWord(std::int32_t n) {
  const std::string digits = std::to_string(n);
  if (digits.empty()) return "?";
  const int d = digits.back() - '0';
  const bool teen = (n >= 10 && n <= 14) || (n >= 110 && n <= 114);
  if (teen || d == 0 || d >= 5) return " баллов";
  if (d == 1) return " балл";
  return " балла";
}

}  // namespace tarvolin
