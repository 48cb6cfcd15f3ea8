#pragma once
// The acid-base page: derived buffer values, range indicators, the named
// disorder and a sodium bicarbonate volume from one blood-gas sample.

#include <array>
#include <string>
#include <string_view>

namespace tarvolin {

// kos_radio_01 / kos_radio_02.
enum class SampleType { Arterial, Venous };

// The three pictures of an indicator: below, within and above its range.
enum class IndicatorPicture { Down, Norm, Up };

// The indicator's open range: a value on a bound lies outside it.
struct RangeBounds {
  double low;
  double high;
};

struct AcidBaseInputs {
  SampleType sample = SampleType::Arterial;
  double kos_edit_01 = 0;  // pH
  double kos_edit_02 = 0;  // sodium, mmol/l
  double kos_edit_03 = 0;  // chloride, mmol/l
  double kos_edit_04 = 0;  // pCO2, mmHg
  // Measured values; each row's radio says whether the measured one is chosen.
  double kos_edit_06 = 0;     // BB
  double kos_edit_07 = 0;     // BE
  double kos_edit_08 = 0;     // SB
  double kos_edit_09 = 0;     // AB
  double kos_edit_10 = 0;     // AG
  bool kos_radio_03 = false;  // measured BB (used for its indicator only)
  bool kos_radio_05 = false;  // measured BE
  bool kos_radio_07 = false;  // measured SB
  bool kos_radio_09 = false;  // measured AB
  bool kos_radio_11 = false;  // measured AG (used for its indicator only)
  double kos_edit_11 = 0;     // body mass, kg
  int kos_cmb_01 = 0;         // index into BicarbonateSolutions()
};

struct AcidBaseTexts {
  std::string kos_panel_16;    // BB
  std::string kos_panel_18;    // BE
  std::string kos_panel_20;    // SB
  std::string kos_panel_22;    // AB
  std::string kos_panel_24;    // AG
  std::string kos_panel_res;   // diagnosis
  std::string kos_panel_res2;  // bicarbonate volume, ml

  bool operator==(const AcidBaseTexts&) const = default;
};

struct AcidBasePictures {
  IndicatorPicture kos_image_04 = IndicatorPicture::Down;  // pH
  IndicatorPicture kos_image_05 = IndicatorPicture::Down;  // sodium
  IndicatorPicture kos_image_06 = IndicatorPicture::Down;  // chloride
  IndicatorPicture kos_image_07 = IndicatorPicture::Down;  // pCO2
  IndicatorPicture kos_image_10 = IndicatorPicture::Down;  // measured BB
  IndicatorPicture kos_image_11 = IndicatorPicture::Down;  // calculated BB
  IndicatorPicture kos_image_12 = IndicatorPicture::Down;  // measured BE
  IndicatorPicture kos_image_13 = IndicatorPicture::Down;  // calculated BE
  IndicatorPicture kos_image_14 = IndicatorPicture::Down;  // measured SB
  IndicatorPicture kos_image_15 = IndicatorPicture::Down;  // calculated SB
  IndicatorPicture kos_image_16 = IndicatorPicture::Down;  // measured AB
  IndicatorPicture kos_image_17 = IndicatorPicture::Down;  // calculated AB
  IndicatorPicture kos_image_18 = IndicatorPicture::Down;  // measured AG
  IndicatorPicture kos_image_19 = IndicatorPicture::Down;  // calculated AG

  bool operator==(const AcidBasePictures&) const = default;
};

struct AcidBaseView {
  AcidBaseTexts texts;
  AcidBasePictures pictures;

  bool operator==(const AcidBaseView&) const = default;
};

// The reference texts beside pH and pCO2 (kos_panel_04, kos_panel_07).
struct SampleReferenceTexts {
  std::string_view kos_panel_04;
  std::string_view kos_panel_07;
};
SampleReferenceTexts AcidBaseReferenceTexts(SampleType sample);

// Items of kos_cmb_01.
const std::array<std::string_view, 4>& BicarbonateSolutions();

// Down on or below low, Up on or above high, Norm between.
void SetRangeIndicator(double low, double high, IndicatorPicture& image, double value);

// The disorder named by pH and pCO2 of the sample; the actual bicarbonate
// decides between the two mixed forms.
std::string_view AcidBaseDiagnosis(SampleType sample, double ph, double pco2,
                                   double actualBicarbonate);

// Inputs, texts and pictures after Clear: pH at the field's minimum 6, every
// indicator down, an empty diagnosis and a volume of "0".
AcidBaseInputs AcidBaseClearInputs();
AcidBaseView AcidBaseClearView();

// The page after one recompute. A main input of 0 or less stops after the
// four main indicators, and a body mass of 0 before the volume: what was not
// reached keeps its previous text and picture.
AcidBaseView RecomputeAcidBase(const AcidBaseInputs& in, const AcidBaseView& previous);

}  // namespace tarvolin
