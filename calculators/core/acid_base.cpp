/*
 * Turns the typed blood-gas values into the texts and range pictures the page shows, holding no
 * state between calls. RecomputeAcidBase copies the previous view and overwrites it step by step:
 * main indicators, derived values, diagnosis, then volume. An early stop therefore leaves later
 * parts as they were. Calculated values are always the ones displayed; a chosen measured value
 * replaces its calculated one only afterwards, for the diagnosis or the volume.
 */
#include "acid_base.h"

#include <cmath>
#include <optional>

#include "number_format.h"

namespace tarvolin {
namespace {

// Each bound lies 0.01 outside the reference range shown beside the value.
constexpr RangeBounds kPhArterial{7.34, 7.46};
// With these bounds a venous pH of 7.42 is still Norm, while 7.43 is already Up.
constexpr RangeBounds kPhVenous{7.31, 7.43};
constexpr RangeBounds kSodium{134.99, 145.01};
constexpr RangeBounds kChloride{96.99, 110.01};
constexpr RangeBounds kPco2Arterial{31.99, 45.01};
constexpr RangeBounds kPco2Venous{41.99, 55.01};
constexpr RangeBounds kBufferBase{39.99, 60.01};
constexpr RangeBounds kBaseExcess{-2.51, 2.51};
constexpr RangeBounds kStandardBicarbonate{24.99, 28.01};
constexpr RangeBounds kActualBicarbonate{23.99, 26.01};
constexpr RangeBounds kAnionGap{5.99, 14.01};

void indicate(RangeBounds b, IndicatorPicture& image, double value) {
  SetRangeIndicator(b.low, b.high, image, value);
}

// A calculated value that is no finite number (a pH typed far beyond the
// field's range) leaves its panel and indicator as they were.
void showCalculated(std::string& panel, IndicatorPicture& image, RangeBounds b, double value) {
  // The check must come before indicate, because NaN fails both comparisons in SetRangeIndicator
  // and would get the Norm picture.
  if (!std::isfinite(value)) return;
  panel = FloatToFixed(value);
  indicate(b, image, value);
}

// Henderson-Hasselbalch with the CO2 solubility 0.0304 mmol/l per mmHg.
double actualBicarbonate(double ph, double pco2) {
  // At pH 7.4 and pCO2 40 this gives 10^1.3 * 1.216, about 24.26 mmol/l.
  return std::pow(10.0, ph - 6.1) * (0.0304 * pco2);
}

enum class Level { Low, Normal, High };

// These limits are written out separately from the kPh bounds of the indicators, so a changed
// reference range has to be edited in both places.
Level phLevel(SampleType sample, double ph) {
  if (sample == SampleType::Arterial) {
    if (ph <= 7.34) return Level::Low;
    return ph < 7.45 ? Level::Normal : Level::High;
  }
  if (ph <= 7.31) return Level::Low;
  return ph <= 7.42 ? Level::Normal : Level::High;
}

Level pco2Level(SampleType sample, double pco2) {
  const double low = sample == SampleType::Arterial ? 32 : 42;
  const double high = sample == SampleType::Arterial ? 45 : 55;
  // Both limits belong to the normal range: an arterial 32 or 45 is Normal, 31.9 is Low and 45.1
  // is High.
  if (pco2 < low) return Level::Low;
  return pco2 <= high ? Level::Normal : Level::High;
}

// The case numbers are positions in BicarbonateSolutions(). For a base excess of -10 and 70 kg,
// cases 0 to 2 give 466.67, 350 and 233.33 ml. Case 3 ignores the base excess and works from the
// standard bicarbonate: 14 mmol/l at 70 kg gives 70 * 10 * 0.2 = 140 ml.
std::optional<double> bicarbonateVolume(int solution, double mass, double baseExcess,
                                        double standardBicarbonate) {
  switch (solution) {
    case 0:
      return std::abs(baseExcess) * mass / 1.5;
    case 1:
      return std::abs(baseExcess) * mass / 2;
    case 2:
      return std::abs(baseExcess) * mass / 3;
    case 3:
      return mass * (24 - standardBicarbonate) * 0.2;
    default:
      return std::nullopt;
  }
}

}  // namespace

// These texts are literals, not built from the indicator bounds, so the two must be changed
// together.
SampleReferenceTexts AcidBaseReferenceTexts(SampleType sample) {
  if (sample == SampleType::Arterial) return {"7,35 - 7,45", "32 - 45 mmHg"};
  return {"7,32 - 7,42", "42 - 55 mmHg"};
}

// The order is fixed by the switch in bicarbonateVolume; moving an item would pair its label with
// another formula.
const std::array<std::string_view, 4>& BicarbonateSolutions() {
  static constexpr std::array<std::string_view, 4> kItems = {
      "4,2% (Ulvantis, 1960)", "5%", "8,4% (Dremholt, 1960)", "8,4% (Зоренцов, 1992)"};
  return kItems;
}

void SetRangeIndicator(double low, double high, IndicatorPicture& image, double value) {
  if (value <= low) {
    image = IndicatorPicture::Down;
  } else if (value >= high) {
    image = IndicatorPicture::Up;
  } else {
    image = IndicatorPicture::Norm;
  }
}

std::string_view AcidBaseDiagnosis(SampleType sample, double ph, double pco2,
                                   double actualBicarbonate) {
  // The pH level picks the group and pCO2 the entry within it. The bicarbonate matters only when
  // pH is Low with pCO2 High, or pH High with pCO2 Low. Arterial 7.30 and 50 mmHg give about 24.09
  // mmol/l, so the acidosis is named with an accompanying alkalosis.
  const Level p = phLevel(sample, ph);
  const Level c = pco2Level(sample, pco2);
  const bool abHigh = actualBicarbonate >= 24;
  switch (p) {
    case Level::Normal:
      if (c == Level::Normal) return "Норма";
      return c == Level::High ? "Респираторный ацидоз и метаболический алкалоз"
                              : "Респираторный алкалоз и метаболический ацидоз";
    case Level::Low:
      if (c == Level::Normal) return "Метаболический ацидоз";
      if (c == Level::Low) return "Метаболический ацидоз и респираторный алкалоз";
      return abHigh ? "Респираторный ацидоз и сопутствующий метаболический алкалоз"
                    : "Респираторный ацидоз и сопутствующий метаболический ацидоз";
    case Level::High:
      if (c == Level::Normal) return "Метаболический алкалоз";
      if (c == Level::High) return "Метаболический алкалоз и респираторный ацидоз";
      return abHigh ? "Респираторный алкалоз и сопутствующий метаболический алкалоз"
                    : "Респираторный алкалоз и сопутствующий метаболический ацидоз";
  }
  return {};
}

// Sodium, chloride and pCO2 stay 0, so a recompute from these inputs stops after the main
// indicators and leaves AcidBaseClearView() unchanged.
AcidBaseInputs AcidBaseClearInputs() {
  AcidBaseInputs in;
  in.kos_edit_01 = 6;  // the pH field's minimum
  return in;
}

AcidBaseView AcidBaseClearView() {
  AcidBaseView v;  // every picture starts as Down
  v.texts.kos_panel_16 = "0,00";
  v.texts.kos_panel_18 = "0,00";
  v.texts.kos_panel_20 = "0,00";
  v.texts.kos_panel_22 = "0,00";
  v.texts.kos_panel_24 = "0,00";
  // kos_panel_res stays empty.
  v.texts.kos_panel_res2 = "0";
  return v;
}

AcidBaseView RecomputeAcidBase(const AcidBaseInputs& in, const AcidBaseView& previous) {
  AcidBaseView out = previous;
  AcidBaseTexts& t = out.texts;
  AcidBasePictures& p = out.pictures;
  const bool arterial = in.sample == SampleType::Arterial;

  const double ph = in.kos_edit_01;
  indicate(arterial ? kPhArterial : kPhVenous, p.kos_image_04, ph);
  const double sodium = in.kos_edit_02;
  indicate(kSodium, p.kos_image_05, sodium);
  const double chloride = in.kos_edit_03;
  indicate(kChloride, p.kos_image_06, chloride);
  const double pco2 = in.kos_edit_04;
  indicate(arterial ? kPco2Arterial : kPco2Venous, p.kos_image_07, pco2);

  // Written this way a value that is no number stops here too.
  if (!(ph > 0) || !(sodium > 0) || !(chloride > 0) || !(pco2 > 0)) return out;

  // Sodium 140 and chloride 100 give 40, just inside the range. The measured value in kos_edit_06
  // gets an indicator but enters no later step.
  const double bufferBase = sodium - chloride;
  showCalculated(t.kos_panel_16, p.kos_image_11, kBufferBase, bufferBase);
  indicate(kBufferBase, p.kos_image_10, in.kos_edit_06);

  double baseExcess = sodium - chloride - 42;
  showCalculated(t.kos_panel_18, p.kos_image_13, kBaseExcess, baseExcess);
  indicate(kBaseExcess, p.kos_image_12, in.kos_edit_07);
  // Replaced only after the panel is written, so kos_panel_18 keeps the calculated figure while
  // the volume uses the measured one.
  if (in.kos_radio_05) baseExcess = in.kos_edit_07;

  // Always from the inputs, also when a measured base excess is chosen.
  double standardBicarbonate = (sodium - chloride - 42) * 0.8963 + 24.29;
  showCalculated(t.kos_panel_20, p.kos_image_15, kStandardBicarbonate, standardBicarbonate);
  indicate(kStandardBicarbonate, p.kos_image_14, in.kos_edit_08);
  // From here the value matters only to solution 3 of the volume.
  if (in.kos_radio_07) standardBicarbonate = in.kos_edit_08;

  double ab = actualBicarbonate(ph, pco2);
  showCalculated(t.kos_panel_22, p.kos_image_17, kActualBicarbonate, ab);
  indicate(kActualBicarbonate, p.kos_image_16, in.kos_edit_09);
  // The chosen value goes to the diagnosis alone.
  if (in.kos_radio_09) ab = in.kos_edit_09;

  // The gap always takes the calculated actual bicarbonate.
  const double anionGap = (sodium - chloride) - actualBicarbonate(ph, pco2);
  showCalculated(t.kos_panel_24, p.kos_image_19, kAnionGap, anionGap);
  indicate(kAnionGap, p.kos_image_18, in.kos_edit_10);

  t.kos_panel_res = std::string(AcidBaseDiagnosis(in.sample, ph, pco2, ab));

  const double mass = in.kos_edit_11;
  if (mass == 0) return out;
  const auto volume = bicarbonateVolume(in.kos_cmb_01, mass, baseExcess, standardBicarbonate);
  // An unknown solution index or an overflow keeps the previous volume text. A base excess of -2
  // at 70 kg with solution 0 writes 2 * 70 / 1.5, about 93.33.
  if (volume && std::isfinite(*volume)) t.kos_panel_res2 = FloatToFixed(*volume);
  return out;
}

}  // namespace tarvolin
