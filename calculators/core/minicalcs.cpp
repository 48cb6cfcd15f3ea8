/*
 * Each function turns the integer fields of one calculator block into the text of its result. Sums
 * and products of raw fields go through MultiplyAdd, which rounds only the finished value to a
 * double, and the division follows in floating point. Divisors that can be zero are tested first,
 * and fixed() then formats the quotient. The Glasgow score stays in integers and works on list
 * positions, so it depends on the order and length of the three item lists.
 */
#include "minicalcs.h"

#include <cmath>

#include "multiply_add.h"
#include "number_format.h"

namespace tarvolin {
namespace {

constexpr std::string_view kErr = "err";

// The divisors are checked before, so only a caller outside the fields'
// range could bring a value that is no number.
std::string fixed(double v) { return std::isfinite(v) ? FloatToFixed(v) : std::string(kErr); }

double product(std::int64_t a, std::int64_t b) { return MultiplyAdd(a, b, 0); }

// systolic + 2 x diastolic.
double pressureSum(std::int64_t systolic, std::int64_t diastolic) {
  // Doubling is the multiplication and systolic the addend, so one call forms the whole sum before
  // any rounding: 120 and 80 give 80 x 2 + 120 = 280.
  return MultiplyAdd(diastolic, 2, systolic);
}

}  // namespace

std::string MeanArterialPressure(std::int64_t systolic, std::int64_t diastolic) {
  return fixed(pressureSum(systolic, diastolic) / 3);
}

// Multiplying by 100 before the division keeps the percentage an integer: 95 at 21 % is 9500 / 21,
// about 452.38.
std::string OxygenationIndex(std::int64_t pao2, std::int64_t fio2Percent) {
  if (fio2Percent == 0) return std::string(kErr);
  return fixed(product(pao2, 100) / static_cast<double>(fio2Percent));
}

// The array is static, so the returned reference stays valid. Its size also sets the range that
// MiniGlasgow accepts.
const std::array<std::string_view, 5>& MiniGcsEyeItems() {
  static constexpr std::array<std::string_view, 5> kItems = {"открывание глаз", "самостоятельное",
                                                             "на речь", "на боль", "отсутствует"};
  return kItems;
}

const std::array<std::string_view, 7>& MiniGcsMotorItems() {
  static constexpr std::array<std::string_view, 7> kItems = {"двигательная активность",
                                                             "выполняет команды",
                                                             "дифференцированные",
                                                             "недифференцированные",
                                                             "познотонические сгибательные",
                                                             "познотонические разгибательные",
                                                             "отсутствует"};
  return kItems;
}

const std::array<std::string_view, 6>& MiniGcsVerbalItems() {
  static constexpr std::array<std::string_view, 6> kItems = {
      "вербальная активность", "правильные ответы",       "спутанность речи",
      "непонятные слова",      "нечленораздельные звуки", "отсутствует"};
  return kItems;
}

std::string MiniGlasgow(int eyeIndex, int motorIndex, int verbalIndex) {
  // Points are 5, 7 and 6 minus the index; an index off a list is no item.
  const auto rated = [](int index, std::size_t items) {
    return index >= 1 && static_cast<std::size_t>(index) < items;
  };
  if (!rated(eyeIndex, MiniGcsEyeItems().size()) ||
      !rated(motorIndex, MiniGcsMotorItems().size()) ||
      !rated(verbalIndex, MiniGcsVerbalItems().size())) {
    return std::string(kErr);
  }
  // 18 is 5 + 7 + 6, so the first items (1, 1, 1) give 15 and the last (4, 6, 5) give 3.
  return std::to_string(18 - eyeIndex - motorIndex - verbalIndex);
}

std::string AdjustedHeartRate(std::int64_t heartRate, std::int64_t cvp, std::int64_t systolic,
                              std::int64_t diastolic) {
  const double sum = pressureSum(systolic, diastolic);
  // The sum is tested before it becomes a divisor. It is also zero when a negative field cancels
  // the other, as with -160 and 80.
  if (sum == 0) return std::string(kErr);
  const double meanPressure = sum / 3;
  return fixed(product(heartRate, cvp) / meanPressure);
}

std::string AlveolarArterialGradient(std::int64_t fio2Percent, std::int64_t pao2,
                                     std::int64_t paco2) {
  return fixed(static_cast<double>(fio2Percent) / 100 * 713 - static_cast<double>(pao2) -
               static_cast<double>(paco2));
}

}  // namespace tarvolin
