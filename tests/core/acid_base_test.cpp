/*
 * Checks the acid-base calculation against fixed texts and indicator pictures. The tests pass
 * inputs and a previous view to RecomputeAcidBase() and compare the view it returns; the previous
 * view matters because values the function declines to write are carried over from it. sample()
 * supplies the inputs, texts() and code() flatten a view into comparable strings, and
 * expectFromClear() runs a table from the cleared view. Separate tests cover the diagnosis table,
 * the range indicator and the cleared state. Expected texts use a decimal comma.
 */
#include "acid_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "number_format.h"

namespace {

using tarvolin::AcidBaseClearInputs;
using tarvolin::AcidBaseClearView;
using tarvolin::AcidBaseDiagnosis;
using tarvolin::AcidBaseInputs;
using tarvolin::AcidBasePictures;
using tarvolin::AcidBaseReferenceTexts;
using tarvolin::AcidBaseTexts;
using tarvolin::AcidBaseView;
using tarvolin::IndicatorPicture;
using tarvolin::RecomputeAcidBase;
using tarvolin::SampleType;

constexpr SampleType kArt = SampleType::Arterial;
constexpr SampleType kVen = SampleType::Venous;

// The switch has no default, so a compiler can warn when an enumerator is added; an unhandled
// value shows up as '?' in the compared string.
char letter(IndicatorPicture p) {
  switch (p) {
    case IndicatorPicture::Down:
      return 'D';
    case IndicatorPicture::Norm:
      return 'N';
    case IndicatorPicture::Up:
      return 'U';
  }
  return '?';
}

// pH, Na, Cl, pCO2 | then measured and calculated picture of BB, BE, SB, AB, AG.
std::string code(const AcidBasePictures& p) {
  // The result has 19 characters: four main letters, then five groups of a bar and two letters. In
  // "NNNN|DD|ND|DD|DN|DN" the group ND belongs to BE: normal as measured, low as calculated.
  std::string s;
  for (IndicatorPicture i : {p.kos_image_04, p.kos_image_05, p.kos_image_06, p.kos_image_07})
    s += letter(i);
  const IndicatorPicture rows[][2] = {{p.kos_image_10, p.kos_image_11},
                                      {p.kos_image_12, p.kos_image_13},
                                      {p.kos_image_14, p.kos_image_15},
                                      {p.kos_image_16, p.kos_image_17},
                                      {p.kos_image_18, p.kos_image_19}};
  for (const auto& r : rows) {
    s += '|';
    s += letter(r[0]);
    s += letter(r[1]);
  }
  return s;
}

// The order is the one the expectation tables use. Comparing a vector makes a mismatch print the
// seven values together.
std::vector<std::string> texts(const AcidBaseTexts& t) {
  return {t.kos_panel_16, t.kos_panel_18,  t.kos_panel_20,  t.kos_panel_22,
          t.kos_panel_24, t.kos_panel_res, t.kos_panel_res2};
}

// Sodium 140 and chloride 104 fix BB at 140 - 104 = 36, so rows built from this differ only by pH,
// pCO2 and sample type unless a test sets more. No body mass is set, which is why such rows expect
// the volume "0".
AcidBaseInputs sample(double ph, double pco2, SampleType type = kArt) {
  AcidBaseInputs in;
  in.sample = type;
  in.kos_edit_01 = ph;
  in.kos_edit_02 = 140;
  in.kos_edit_03 = 104;
  in.kos_edit_04 = pco2;
  return in;
}

struct Evaluation {
  const char* what;
  AcidBaseInputs in;
  std::vector<std::string> texts;  // BB, BE, SB, AB, AG, diagnosis, volume
  const char* pictures;
};

// Each case starts from the cleared view, so no case sees the outcome of another, and a text that
// is not written shows its cleared value.
void expectFromClear(const std::vector<Evaluation>& cases) {
  for (const Evaluation& c : cases) {
    const AcidBaseView v = RecomputeAcidBase(c.in, AcidBaseClearView());
    EXPECT_EQ(texts(v.texts), c.texts) << c.what;
    EXPECT_EQ(code(v.pictures), c.pictures) << c.what;
  }
}

const std::string kNorm = "Норма";
const std::string kMetAcid = "Метаболический ацидоз";
const std::string kMetAlk = "Метаболический алкалоз";
const std::string kRespAlkMetAcid = "Респираторный алкалоз и метаболический ацидоз";
// These two texts belong to samples where pH and pCO2 both point to acidosis. The bicarbonate AB
// then decides: 24 or more gives the alkalosis text, less gives the acidosis text.
const std::string kRespAcidWithAlk = "Респираторный ацидоз и сопутствующий метаболический алкалоз";
const std::string kRespAcidWithAcid = "Респираторный ацидоз и сопутствующий метаболический ацидоз";

TEST(RecomputeAcidBase, DerivedValuesIndicatorsAndDiagnosis) {
  // The calculated AB is 19,14 here, so only the measured 24, switched on by its radio flag, can
  // lead to the alkalosis text. AG is still 36 - 19,14 = 16,86.
  AcidBaseInputs measuredAb = sample(7.20, 50);
  measuredAb.kos_radio_09 = true;
  measuredAb.kos_edit_09 = 24;
  AcidBaseInputs measuredBbAg = sample(7.40, 40);
  measuredBbAg.kos_radio_03 = true;
  measuredBbAg.kos_edit_06 = 50;
  measuredBbAg.kos_radio_11 = true;
  measuredBbAg.kos_edit_10 = 10;
  // The values are filled in while their radio flags stay untouched: 5 and 30 turn the measured BE
  // and AB pictures to U, yet the texts equal those of the first row.
  AcidBaseInputs unselectedMeasured = sample(7.40, 40);
  unselectedMeasured.kos_edit_07 = 5;
  unselectedMeasured.kos_edit_09 = 30;

  // The expected texts hang together. AG is BB minus AB, as in 36,00 - 24,26 = 11,74. AB grows in
  // proportion to pCO2, so at pH 7.30 going from 40 to 50 takes 19,27 to 24,09, and AG falls from
  // 16,73 to 11,91, which moves its picture from U to N.
  expectFromClear({
      {"normal arterial sample",
       sample(7.40, 40),
       {"36,00", "-6,00", "18,91", "24,26", "11,74", kNorm, "0"},
       "NNNN|DD|ND|DD|DN|DN"},
      {"pH 7.30",
       sample(7.30, 40),
       {"36,00", "-6,00", "18,91", "19,27", "16,73", kMetAcid, "0"},
       "DNNN|DD|ND|DD|DD|DU"},
      {"pH 7.30, pCO2 50: AB just above 24",
       sample(7.30, 50),
       {"36,00", "-6,00", "18,91", "24,09", "11,91", kRespAcidWithAlk, "0"},
       "DNNU|DD|ND|DD|DN|DN"},
      {"pH 7.20, pCO2 50: AB below 24",
       sample(7.20, 50),
       {"36,00", "-6,00", "18,91", "19,14", "16,86", kRespAcidWithAcid, "0"},
       "DNNU|DD|ND|DD|DD|DU"},
      {"venous: pCO2 40 is low",
       sample(7.40, 40, kVen),
       {"36,00", "-6,00", "18,91", "24,26", "11,74", kRespAlkMetAcid, "0"},
       "NNND|DD|ND|DD|DN|DN"},
      {"measured AB 24 decides the mixed form; the gap keeps the calculated AB",
       measuredAb,
       {"36,00", "-6,00", "18,91", "19,14", "16,86", kRespAcidWithAlk, "0"},
       "DNNU|DD|ND|DD|ND|DU"},
      {"measured BB and AG change only their own indicators",
       measuredBbAg,
       {"36,00", "-6,00", "18,91", "24,26", "11,74", kNorm, "0"},
       "NNNN|ND|ND|DD|DN|NN"},
      {"measured values not selected still get their indicators",
       unselectedMeasured,
       {"36,00", "-6,00", "18,91", "24,26", "11,74", kNorm, "0"},
       "NNNN|DD|UD|DD|UN|DN"},
  });
}

// The expected volumes can be worked out by hand. BE -6 at 70 kg gives a product of 420, and
// solutions 0, 1 and 2 take two thirds, half and a third of it: 280, 210 and 140. Solution 3 uses
// SB instead: with a measured 20 it gives (24 - 20) * 70 * 0.2 = 56.
TEST(RecomputeAcidBase, BicarbonateVolumeBySolution) {
  struct Case {
    const char* what;
    double sodium;
    double chloride;
    double mass;
    int solution;
    bool measuredBe = false;  // kos_edit_07 = -10
    bool measuredSb = false;  // kos_edit_08 = 20
    const char* volume;
  };
  // Sodium 150 and chloride 100 give BB 50 and BE 8. Solution 1 drops the sign, so 8 * 10 / 2 =
  // 40, while solution 3 keeps it and goes below zero once SB exceeds 24. The "0" in rows that
  // write nothing is the cleared view's own text.
  const Case cases[] = {
      {"4,2 %, BE -6, 70 kg", 140, 104, 70, 0, false, false, "280,00"},
      {"5 %", 140, 104, 70, 1, false, false, "210,00"},
      {"8,4 %", 140, 104, 70, 2, false, false, "140,00"},
      {"8,4 % by the standard bicarbonate", 140, 104, 70, 3, false, false, "71,23"},
      {"an index off the list writes nothing", 140, 104, 70, 4, false, false, "0"},
      {"body mass 0 writes nothing", 140, 104, 0, 0, false, false, "0"},
      {"negative body mass counts", 140, 104, -70, 0, false, false, "-280,00"},
      {"measured BE", 140, 104, 70, 0, true, false, "466,67"},
      {"measured BE leaves the standard bicarbonate calculated", 140, 104, 70, 3, true, false,
       "71,23"},
      {"measured SB", 140, 104, 70, 3, false, true, "56,00"},
      {"alkalosis: abs of a positive BE", 150, 100, 10, 1, false, false, "40,00"},
      {"SB above 24 gives a negative volume", 150, 100, 10, 3, false, false, "-14,92"},
  };
  for (const Case& c : cases) {
    AcidBaseInputs in = sample(7.40, 40);
    in.kos_edit_02 = c.sodium;
    in.kos_edit_03 = c.chloride;
    in.kos_edit_11 = c.mass;
    in.kos_cmb_01 = c.solution;
    in.kos_radio_05 = c.measuredBe;
    // Both measured values are filled in on every row and only the flags differ, so rows with a
    // flag off also show that the value is ignored: the first expects 280,00 from the calculated
    // -6, not 466,67 from -10.
    in.kos_edit_07 = -10;
    in.kos_radio_07 = c.measuredSb;
    in.kos_edit_08 = 20;
    EXPECT_EQ(RecomputeAcidBase(in, AcidBaseClearView()).texts.kos_panel_res2, c.volume) << c.what;
  }
}

// The limits are probed from both sides. For pCO2 the limits themselves are normal, 32 to 45
// arterial and 42 to 55 venous, and a step of 0.01 beyond changes the class. Venous pH is normal
// from 7.32 to 7.42, whereas arterial pH is normal from 7.35 and already alkaline at 7.45.
TEST(RecomputeAcidBase, ClassBoundariesAndMainIndicators) {
  struct Case {
    SampleType type;
    double ph;
    double pco2;
    // Held by reference, so the strings named in the table must outlive it; respAcidMetAlk is
    // declared ahead of cases for that reason.
    const std::string& diagnosis;
    IndicatorPicture phPicture;
    IndicatorPicture pco2Picture;
  };
  constexpr auto D = IndicatorPicture::Down;
  constexpr auto N = IndicatorPicture::Norm;
  constexpr auto U = IndicatorPicture::Up;
  const std::string respAcidMetAlk = "Респираторный ацидоз и метаболический алкалоз";
  const Case cases[] = {
      {kArt, 7.34, 40, kMetAcid, D, N},
      {kArt, 7.35, 40, kNorm, N, N},
      {kArt, 7.44, 40, kNorm, N, N},
      {kArt, 7.45, 40, kMetAlk, N, N},  // alkaline, while the indicator is within range
      {kArt, 7.46, 40, kMetAlk, U, N},
      {kArt, 7.40, 31.99, kRespAlkMetAcid, N, D},
      {kArt, 7.40, 32, kNorm, N, N},
      {kArt, 7.40, 45, kNorm, N, N},
      {kArt, 7.40, 45.01, respAcidMetAlk, N, U},
      {kVen, 7.31, 45, kMetAcid, D, N},
      {kVen, 7.32, 45, kNorm, N, N},
      {kVen, 7.42, 45, kNorm, N, N},
      {kVen, 7.43, 45, kMetAlk, U, N},
      {kVen, 7.40, 41.99, kRespAlkMetAcid, N, D},
      {kVen, 7.40, 42, kNorm, N, N},
      {kVen, 7.40, 55, kNorm, N, N},
      {kVen, 7.40, 55.01, respAcidMetAlk, N, U},
  };
  for (const Case& c : cases) {
    const AcidBaseView v = RecomputeAcidBase(sample(c.ph, c.pco2, c.type), AcidBaseClearView());
    const std::string at = (c.type == kArt ? "arterial pH " : "venous pH ") + std::to_string(c.ph) +
                           " pCO2 " + std::to_string(c.pco2);
    EXPECT_EQ(v.texts.kos_panel_res, c.diagnosis) << at;
    EXPECT_EQ(v.pictures.kos_image_04, c.phPicture) << at;
    EXPECT_EQ(v.pictures.kos_image_07, c.pco2Picture) << at;
  }
}

// Three pH classes times three pCO2 classes make nine cells. Two of them, low pH with high pCO2
// and high pH with low pCO2, are split by AB at 24, which gives eleven rows. The other rows pass
// AB as 0, since their text does not turn on it.
TEST(AcidBaseDiagnosis, EveryRowOfTheDecisionTable) {
  struct Case {
    double ph;
    double pco2;
    double ab;
    const char* text;
  };
  const Case cases[] = {
      {7.40, 40, 0, "Норма"},
      {7.40, 50, 0, "Респираторный ацидоз и метаболический алкалоз"},
      {7.40, 30, 0, "Респираторный алкалоз и метаболический ацидоз"},
      {7.30, 40, 0, "Метаболический ацидоз"},
      {7.30, 50, 24, "Респираторный ацидоз и сопутствующий метаболический алкалоз"},
      {7.30, 50, 23.99, "Респираторный ацидоз и сопутствующий метаболический ацидоз"},
      {7.30, 30, 0, "Метаболический ацидоз и респираторный алкалоз"},
      {7.50, 40, 0, "Метаболический алкалоз"},
      {7.50, 50, 0, "Метаболический алкалоз и респираторный ацидоз"},
      {7.50, 30, 24, "Респираторный алкалоз и сопутствующий метаболический алкалоз"},
      {7.50, 30, 23.99, "Респираторный алкалоз и сопутствующий метаболический ацидоз"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AcidBaseDiagnosis(kArt, c.ph, c.pco2, c.ab), c.text)
        << c.ph << " " << c.pco2 << " " << c.ab;
  }
}

TEST(RecomputeAcidBase, GuardsKeepWhatWasWritten) {
  AcidBaseInputs complete = sample(7.40, 40);
  complete.kos_edit_11 = 70;
  const AcidBaseView full = RecomputeAcidBase(complete, AcidBaseClearView());
  // An ASSERT ends the test here if the starting view is wrong, because the checks below compare
  // against it.
  ASSERT_EQ(full.texts.kos_panel_res2, "280,00");

  struct Step {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing; one
    // with a capture would not convert.
    void (*change)(AcidBaseInputs&);
    const char* pictures;  // the texts stay those of the complete evaluation
  };
  // In the last row a measured BE of 5 would turn its picture to U if the full evaluation ran. The
  // BE pair staying ND shows that it did not, while pH 7.50 still turns the first letter to U.
  const Step steps[] = {
      {"sodium to 0", [](AcidBaseInputs& in) { in.kos_edit_02 = 0; }, "NDNN|DD|ND|DD|DN|DN"},
      {"chloride emptied", [](AcidBaseInputs& in) { in.kos_edit_03 = 0; }, "NNDN|DD|ND|DD|DN|DN"},
      {"negative pCO2", [](AcidBaseInputs& in) { in.kos_edit_04 = -40; }, "NNND|DD|ND|DD|DN|DN"},
      {"sodium 0 with a new pH and a measured BE: only the main indicators move",
       [](AcidBaseInputs& in) {
         in.kos_edit_02 = 0;
         in.kos_edit_01 = 7.50;
         in.kos_edit_07 = 5;
       },
       "UDNN|DD|ND|DD|DN|DN"},
  };
  for (const Step& s : steps) {
    AcidBaseInputs in = complete;
    s.change(in);
    const AcidBaseView v = RecomputeAcidBase(in, full);
    EXPECT_EQ(v.texts, full.texts) << s.what;
    EXPECT_EQ(code(v.pictures), s.pictures) << s.what;
  }

  // Body mass back to 0: everything but the volume is recomputed.
  AcidBaseInputs noMass = complete;
  // The pH changes together with the mass, so the new diagnosis and the AB of 19,27 prove that the
  // evaluation ran, and the 280,00 can only come from the earlier view.
  noMass.kos_edit_11 = 0;
  noMass.kos_edit_01 = 7.30;
  const AcidBaseView v = RecomputeAcidBase(noMass, full);
  EXPECT_EQ(v.texts.kos_panel_res, kMetAcid);
  EXPECT_EQ(v.texts.kos_panel_22, "19,27");
  EXPECT_EQ(v.texts.kos_panel_res2, "280,00");
}

// The venous call starts from the arterial view with the same numbers, so the new diagnosis can
// come only from the sample type: pCO2 40 lies inside 32 to 45 but below 42.
TEST(RecomputeAcidBase, SwitchingToVenousChangesClassesAndReferenceTexts) {
  const AcidBaseView arterial = RecomputeAcidBase(sample(7.40, 40, kArt), AcidBaseClearView());
  const AcidBaseView venous = RecomputeAcidBase(sample(7.40, 40, kVen), arterial);
  EXPECT_EQ(arterial.texts.kos_panel_res, kNorm);
  EXPECT_EQ(venous.texts.kos_panel_res, kRespAlkMetAcid);
  EXPECT_EQ(venous.pictures.kos_image_07, IndicatorPicture::Down);

  EXPECT_EQ(AcidBaseReferenceTexts(kArt).kos_panel_04, "7,35 - 7,45");
  EXPECT_EQ(AcidBaseReferenceTexts(kArt).kos_panel_07, "32 - 45 mmHg");
  EXPECT_EQ(AcidBaseReferenceTexts(kVen).kos_panel_04, "7,32 - 7,42");
  EXPECT_EQ(AcidBaseReferenceTexts(kVen).kos_panel_07, "42 - 55 mmHg");
}

// AB depends on a power of ten of the pH, and with 9999 that exceeds the range of a double and
// becomes infinite. AB and AG are expected as 0,00 instead, while BB, BE and SB keep their usual
// values because they do not depend on pH.
TEST(RecomputeAcidBase, PhTypedFarBeyondTheFieldShowsNoInfiniteBicarbonate) {
  const AcidBaseView v = RecomputeAcidBase(sample(9999, 40), AcidBaseClearView());
  EXPECT_EQ(texts(v.texts),
            (std::vector<std::string>{"36,00", "-6,00", "18,91", "0,00", "0,00", kMetAlk, "0"}));
  EXPECT_EQ(code(v.pictures), "UNNN|DD|ND|DD|DD|DD");
}

TEST(SetRangeIndicator, BoundsCountAsOutside) {
  struct Case {
    double low;
    double high;
    const char* typed;  // read as the field reads it
    IndicatorPicture picture;
  };
  const Case cases[] = {
      {7.34, 7.46, "7,34", IndicatorPicture::Down},
      {7.34, 7.46, "7,35", IndicatorPicture::Norm},
      {7.34, 7.46, "7,46", IndicatorPicture::Up},
      {134.99, 145.01, "134,99", IndicatorPicture::Down},
      {134.99, 145.01, "135", IndicatorPicture::Norm},
      {134.99, 145.01, "145,01", IndicatorPicture::Up},
      {-2.51, 2.51, "-2,51", IndicatorPicture::Down},
      {-2.51, 2.51, "0", IndicatorPicture::Norm},
      {-2.51, 2.51, "2,5", IndicatorPicture::Norm},
      {-2.51, 2.51, "2,51", IndicatorPicture::Up},
  };
  // Has to come before the loop, since the typed values are parsed with a comma.
  tarvolin::SetDecimalSeparator(",");
  for (const Case& c : cases) {
    // Starts at Up, so a Down or Norm result can come only from the call.
    IndicatorPicture p = IndicatorPicture::Up;
    tarvolin::SetRangeIndicator(c.low, c.high, p, tarvolin::ParseDecimal(c.typed).value());
    EXPECT_EQ(p, c.picture) << c.typed;
  }
}

// The cleared view is a state of its own, not an evaluation of zeros: BE reads 0,00 with picture
// D, although a range of -2.51 to 2.51 would rate 0 as normal.
TEST(AcidBaseClear, StateAfterClear) {
  const AcidBaseView v = AcidBaseClearView();
  EXPECT_EQ(texts(v.texts),
            (std::vector<std::string>{"0,00", "0,00", "0,00", "0,00", "0,00", "", "0"}));
  EXPECT_EQ(code(v.pictures), "DDDD|DD|DD|DD|DD|DD");
  // The cleared pH is 6, not 0, and the sample type is arterial, so these inputs differ from an
  // all-zero set.
  EXPECT_EQ(AcidBaseClearInputs().kos_edit_01, 6);
  EXPECT_EQ(AcidBaseClearInputs().sample, kArt);
  // The cleared inputs stop at the sodium of 0 and leave the cleared page as it is.
  EXPECT_EQ(RecomputeAcidBase(AcidBaseClearInputs(), v), v);
}

}  // namespace
