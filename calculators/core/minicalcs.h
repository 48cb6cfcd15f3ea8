#pragma once
// The five pocket calculators of the mini-calculator frame. Each takes the
// values of its block's fields (any value an integer field holds: sums and
// products are made exactly, see multiply_add.h, so they cannot overflow)
// and gives the text of its result bar.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvolin {

// (systolic + 2 x diastolic) / 3, mmHg.
std::string MeanArterialPressure(std::int64_t systolic, std::int64_t diastolic);

// PaO2 / FiO2 with FiO2 in %; "err" for an FiO2 of 0.
std::string OxygenationIndex(std::int64_t pao2, std::int64_t fio2Percent);

// Items of the three lists of the compact Glasgow block; item 0 is a heading.
const std::array<std::string_view, 5>& MiniGcsEyeItems();
const std::array<std::string_view, 7>& MiniGcsMotorItems();
const std::array<std::string_view, 6>& MiniGcsVerbalItems();

// The Glasgow total as a plain integer; "err" while a list shows its heading.
std::string MiniGlasgow(int eyeIndex, int motorIndex, int verbalIndex);

// Heart rate x CVP / mean arterial pressure; "err" for a mean pressure of 0.
std::string AdjustedHeartRate(std::int64_t heartRate, std::int64_t cvp, std::int64_t systolic,
                              std::int64_t diastolic);

// FiO2 / 100 x 713 - PaO2 - PaCO2, mmHg; may be negative.
std::string AlveolarArterialGradient(std::int64_t fio2Percent, std::int64_t pao2,
                                     std::int64_t paco2);

}  // namespace tarvolin
