#pragma once
#include <cstdint>
#include <string>

namespace tarvolin {

// The Russian word for points after the number n, with its leading blank:
// " балл", " балла" or " баллов". Only 10..14 and 110..114 count as teens.
std::string PointsWord(std::int32_t n);

}  // namespace tarvolin
