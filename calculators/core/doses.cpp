#include "doses.h"

#include <cmath>
#include <optional>

#include "number_format.h"

namespace tarvolin {
namespace {

constexpr double kMgPerMlPerPercent = 10;
constexpr double kMkgPerMg = 1000;
constexpr double kMinutesPerHour = 60;
constexpr double kDropsPerMlHour = 3;  // 1 ml/h = 1/3 gut/min

// A number that overflowed or has no value is never shown: the panel keeps
// the text it had.
void put(std::string& panel, double value, std::string_view suffix) {
  if (!std::isfinite(value)) return;
  panel = FloatToFixed(value);
  panel += suffix;
}

// The whole minutes of a duration, cut toward zero; none when the count does
// not fit a 64-bit integer (a rate that is practically zero).
std::optional<std::int64_t> wholeMinutes(double minutes) {
  const double whole = std::trunc(minutes);
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!(whole >= -kLimit && whole < kLimit)) return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

std::string padded(std::uint64_t n) {
  std::string text = n <= 9 ? "0" : "";
  text += std::to_string(n);
  return text;
}

// Pump rate in ml/h for a wanted dose in the unit of calc_cmb_01.
std::optional<double> rateForDose(int unit, double dose, double bodyMass, double dilutedPercent) {
  switch (unit) {
    case 0:  // mkg/kg/min
      return dose * bodyMass * kMinutesPerHour / (dilutedPercent * kMgPerMlPerPercent * kMkgPerMg);
    case 1:  // mg/kg/min
      return dose * bodyMass * kMinutesPerHour / (dilutedPercent * kMgPerMlPerPercent);
    case 2:  // mkg/min
      return dose * kMinutesPerHour / (dilutedPercent * kMgPerMlPerPercent * kMkgPerMg);
    case 3:  // mg/min
      return dose * kMinutesPerHour / (dilutedPercent * kMgPerMlPerPercent);
    default:
      return std::nullopt;
  }
}

}  // namespace

const std::array<std::string_view, 4>& DoseUnits() {
  static constexpr std::array<std::string_view, 4> kUnits = {"mkg/kg/min", "mg/kg/min", "mkg/min",
                                                             "mg/min"};
  return kUnits;
}

const std::array<std::string_view, 2>& RateUnits() {
  static constexpr std::array<std::string_view, 2> kUnits = {"ml/h", "gut/min"};
  return kUnits;
}

DosesTexts DosesClearTexts() {
  DosesTexts t;
  t.calc_panel_03 = "0,00 mg";
  t.calc_panel_04 = "0,00 mkg";
  t.calc_panel_05 = "0,00 mg/ml";
  t.calc_panel_06 = "0,00 mkg/ml";
  t.calc_panel_08 = "0,00 %";
  t.calc_panel_09 = "0,00 mg/ml";
  t.calc_panel_10 = "0,00 mkg/ml";
  t.calc_panel_12 = "0,00 %";
  t.calc_panel_13 = "0,00 ml";
  t.calc_panel_14 = "0,00 mg/ml";
  t.calc_panel_15 = "0,00 mkg/ml";
  t.calc_panel_18 = "0,00 ml/h";
  t.calc_panel_19 = "0,00 gut/min";
  t.calc_panel_25 = "00 h : 00 m";
  t.calc_panel_21 = "0,00 mkg/kg/min";
  t.calc_panel_22 = "0,00 mg/kg/min";
  t.calc_panel_23 = "0,00 mkg/min";
  t.calc_panel_24 = "0,00 mg/min";
  return t;
}

DosesTexts RecomputeDoses(const DosesInputs& in, DosesTexts previous) {
  UpdateDosesTexts(in, previous);
  return previous;
}

void UpdateDosesTexts(const DosesInputs& in, DosesTexts& out) {
  double stockPercent = 0;
  double stockVolume = 0;
  double dilutedPercent = 0;
  double totalVolume = 0;

  // Stock from a ready solution.
  if (in.stock == StockSource::Solution && in.calc_edit_01 != 0 && in.calc_edit_02 != 0) {
    stockPercent = in.calc_edit_01;
    stockVolume = in.calc_edit_02;
    put(out.calc_panel_03, stockPercent * stockVolume * kMgPerMlPerPercent, " mg");
    put(out.calc_panel_04, stockPercent * stockVolume * kMgPerMlPerPercent * kMkgPerMg, " mkg");
    put(out.calc_panel_05, stockPercent * kMgPerMlPerPercent, " mg/ml");
    put(out.calc_panel_06, stockPercent * kMgPerMlPerPercent * kMkgPerMg, " mkg/ml");
  }

  // Stock from a lyophilised powder dissolved in calc_edit_04.
  if (in.stock == StockSource::Lyophilisate && in.calc_edit_03 != 0 && in.calc_edit_04 != 0) {
    stockVolume = in.calc_edit_04;
    stockPercent = in.calc_edit_03 / (stockVolume * kMgPerMlPerPercent);
    put(out.calc_panel_08, stockPercent, " %");
    put(out.calc_panel_09, stockPercent * kMgPerMlPerPercent, " mg/ml");
    put(out.calc_panel_10, stockPercent * kMgPerMlPerPercent * kMkgPerMg, " mkg/ml");
  }

  // Dilution. A negative solvent being typed can bring the total volume to 0:
  // there is no diluted concentration then, and nothing below is computed.
  if (stockPercent != 0 && stockVolume != 0 && std::isfinite(stockPercent) &&
      std::isfinite(stockVolume)) {
    const double total = in.calc_edit_05 + stockVolume;
    const double diluted =
        total == stockVolume ? stockPercent : stockPercent / (total / stockVolume);
    if (total != 0 && std::isfinite(total) && std::isfinite(diluted)) {
      totalVolume = total;
      dilutedPercent = diluted;
      put(out.calc_panel_12, dilutedPercent, " %");
      put(out.calc_panel_13, totalVolume, " ml");
      put(out.calc_panel_14, dilutedPercent * kMgPerMlPerPercent, " mg/ml");
      put(out.calc_panel_15, dilutedPercent * kMgPerMlPerPercent * kMkgPerMg, " mkg/ml");
    }
  }

  const double bodyMass = in.calc_edit_06;
  if (stockPercent == 0 || stockVolume == 0 || dilutedPercent == 0 || totalVolume == 0 ||
      bodyMass == 0 || !std::isfinite(bodyMass)) {
    return;
  }

  // Rate from dose.
  if (in.mode == InfusionMode::RateFromDose && in.calc_edit_07 != 0) {
    const auto rate = rateForDose(in.calc_cmb_01, in.calc_edit_07, bodyMass, dilutedPercent);
    if (rate && std::isfinite(*rate)) {
      put(out.calc_panel_18, *rate, " ml/h");
      put(out.calc_panel_19, *rate / kDropsPerMlHour, " gut/min");
      if (const auto minutes = wholeMinutes(kMinutesPerHour * totalVolume / *rate)) {
        out.calc_panel_25 = MinutesToDuration(*minutes);
      }
    }
  }

  // Dose from rate; a rate in drops per minute is three times as much in ml/h.
  if (in.mode == InfusionMode::DoseFromRate && in.calc_edit_08 != 0 &&
      (in.calc_cmb_02 == 0 || in.calc_cmb_02 == 1)) {
    const double k = in.calc_cmb_02 == 0 ? 1 : kDropsPerMlHour;
    const double current = in.calc_edit_08;
    put(out.calc_panel_21,
        current * dilutedPercent * kMgPerMlPerPercent * kMkgPerMg * k /
            (bodyMass * kMinutesPerHour),
        " mkg/kg/min");
    put(out.calc_panel_22,
        current * dilutedPercent * kMgPerMlPerPercent * k / (bodyMass * kMinutesPerHour),
        " mg/kg/min");
    put(out.calc_panel_23,
        current * dilutedPercent * kMgPerMlPerPercent * kMkgPerMg * k / kMinutesPerHour,
        " mkg/min");
    put(out.calc_panel_24, current * dilutedPercent * kMgPerMlPerPercent * k / kMinutesPerHour,
        " mg/min");
  }
}

std::string MinutesToDuration(std::int64_t minutes) {
  // A negative count (a negative input while it is typed) is the duration of
  // its magnitude behind one minus sign; unsigned, so the lowest count fits.
  const bool negative = minutes < 0;
  const std::uint64_t n =
      negative ? 0 - static_cast<std::uint64_t>(minutes) : static_cast<std::uint64_t>(minutes);
  const std::uint64_t days = n / 1440;
  const std::uint64_t hours = n / 60 - days * 24;
  const std::uint64_t rest = n - days * 1440 - hours * 60;
  return (negative ? "-" : "") + padded(days) + "d, " + padded(hours) + "h : " + padded(rest) + "m";
}

}  // namespace tarvolin
