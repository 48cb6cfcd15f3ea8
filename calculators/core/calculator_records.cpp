/*
 * Builds chart records from what the pages already show, without recalculating anything. Each
 * record function starts with MakeRecord, appends input rows and then result lines, so the order
 * of the push_back calls is the order in the record. Figures come from the field and panel texts
 * passed in, while the inputs structs of the two calculator pages supply only choices: modes,
 * radios and list indices.
 */
#include "calculator_records.h"

#include "scale_table.h"

namespace tarvolin {
namespace {

// Shared by the acid-base diagnosis and the mini-calculator result, so a missing result reads the
// same in both.
constexpr std::string_view kNoData = "нет данных";

// Result panels of one group on one line, in the order the page shows them.
std::string joined(std::string_view caption, std::initializer_list<const std::string*> texts) {
  std::string line(caption);
  line += ": ";
  // The separator goes before every text but the first. An empty text still takes its place, so
  // the position of each panel in the line stays fixed.
  bool first = true;
  for (const std::string* t : texts) {
    if (!first) line += "; ";
    line += *t;
    first = false;
  }
  return line;
}

// An index outside the list, such as the -1 of a Qt combo box with no selection, gives an empty
// text instead of reading past the array.
template <size_t N>
std::string_view itemOf(const std::array<std::string_view, N>& items, int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? items[static_cast<size_t>(index)]
                                                      : std::string_view{};
}

// Takes the row by value, so a freshly made row can be passed straight in and returned extended:
// an answer "7,40" with Norm becomes "7,40 (норма)".
RecordRow withIndicator(RecordRow row, IndicatorPicture picture) {
  row.answer += " (";
  row.answer += IndicatorText(picture);
  row.answer += ")";
  return row;
}

}  // namespace

std::string_view IndicatorText(IndicatorPicture picture) {
  switch (picture) {
    case IndicatorPicture::Down:
      return "ниже нормы";
    case IndicatorPicture::Norm:
      return "норма";
    case IndicatorPicture::Up:
      return "выше нормы";
  }
  // Reached only by a value that is none of the three enumerators.
  return {};
}

AssessmentRecord DosesRecord(const RecordTitle& title, const DosesInputs& in,
                             const std::array<std::string, 8>& f, const DosesTexts& s,
                             RecordTime time) {
  AssessmentRecord r = MakeRecord(title, time);
  // The stock choice is tested again for the results below; both tests must select the same group,
  // or the record would list inputs beside panels they did not produce.
  if (in.stock == StockSource::Solution) {
    r.inputs.push_back({"Препарат", "раствор"});
    r.inputs.push_back(ValueRow("Концентрация, %", f[0]));
    r.inputs.push_back(ValueRow("Объем, ml", f[1]));
  } else {
    r.inputs.push_back({"Препарат", "лиофилизат"});
    r.inputs.push_back(ValueRow("Количество, mg", f[2]));
    r.inputs.push_back(ValueRow("Растворитель, ml", f[3]));
  }
  r.inputs.push_back(ValueRow("Растворитель для разведения, ml", f[4]));
  r.inputs.push_back(ValueRow("Масса тела, кг", f[5]));
  // The dose and the rate are put together by hand because their unit depends on the list: "5"
  // with index 0 becomes "5 mkg/kg/min". Note that f counts from 0, so f[6] is calc_edit_07.
  if (in.mode == InfusionMode::RateFromDose) {
    r.inputs.push_back({"Расчет", "скорости по дозе"});
    r.inputs.push_back(
        {"Необходимая доза", f[6] + " " + std::string(itemOf(DoseUnits(), in.calc_cmb_01))});
  } else {
    r.inputs.push_back({"Расчет", "дозы по скорости"});
    r.inputs.push_back(
        {"Текущая скорость", f[7] + " " + std::string(itemOf(RateUnits(), in.calc_cmb_02))});
  }

  if (in.stock == StockSource::Solution) {
    r.results.push_back(joined(
        "Препарат", {&s.calc_panel_03, &s.calc_panel_04, &s.calc_panel_05, &s.calc_panel_06}));
  } else {
    r.results.push_back(joined("Препарат", {&s.calc_panel_08, &s.calc_panel_09, &s.calc_panel_10}));
  }
  // The dilution panels apply to both kinds of stock, so they stand outside the branches.
  r.results.push_back(
      joined("Раствор", {&s.calc_panel_12, &s.calc_panel_13, &s.calc_panel_14, &s.calc_panel_15}));
  if (in.mode == InfusionMode::RateFromDose) {
    r.results.push_back(joined("Скорость введения", {&s.calc_panel_18, &s.calc_panel_19}));
    r.results.push_back(joined("Время введения", {&s.calc_panel_25}));
  } else {
    r.results.push_back(joined(
        "Вводимая доза", {&s.calc_panel_21, &s.calc_panel_22, &s.calc_panel_23, &s.calc_panel_24}));
  }
  return r;
}

AssessmentRecord AcidBaseRecord(const RecordTitle& title, const AcidBaseInputs& in,
                                const std::array<std::string, 10>& f, const AcidBaseView& v,
                                RecordTime time) {
  const AcidBasePictures& p = v.pictures;
  AssessmentRecord r = MakeRecord(title, time);
  // The field numbering has no kos_edit_05, so f[4] is kos_edit_06 and the body mass in
  // kos_edit_11 is f[9].
  r.inputs.push_back(
      {"Образец крови", in.sample == SampleType::Arterial ? "Артериальная" : "Венозная"});
  r.inputs.push_back(withIndicator(ValueRow("pH", f[0]), p.kos_image_04));
  r.inputs.push_back(withIndicator(ValueRow("Натрий плазмы [mmol/l]", f[1]), p.kos_image_05));
  r.inputs.push_back(withIndicator(ValueRow("Хлор плазмы [mmol/l]", f[2]), p.kos_image_06));
  r.inputs.push_back(withIndicator(ValueRow("pCO2 [mmHg]", f[3]), p.kos_image_07));

  // A measured value is an input only where its row chooses it.
  struct Derived {
    // One entry ties a row's measured and calculated sides together. The text pointers refer to f
    // and v, which outlive this local table.
    std::string_view name;
    bool measured;
    const std::string* measuredText;
    IndicatorPicture measuredPicture;
    const std::string* calculatedText;
    IndicatorPicture calculatedPicture;
  };
  // The order here sets the order of the rows in both loops below. Each entry must pair a radio
  // with the field, picture and panel of its own row.
  const Derived derived[] = {
      {"BB (buffer base)", in.kos_radio_03, &f[4], p.kos_image_10, &v.texts.kos_panel_16,
       p.kos_image_11},
      {"BЕ (base excess)", in.kos_radio_05, &f[5], p.kos_image_12, &v.texts.kos_panel_18,
       p.kos_image_13},
      {"SB (standart bicarbonate)", in.kos_radio_07, &f[6], p.kos_image_14, &v.texts.kos_panel_20,
       p.kos_image_15},
      {"AB (actual bicarbonate)", in.kos_radio_09, &f[7], p.kos_image_16, &v.texts.kos_panel_22,
       p.kos_image_17},
      {"AG (anion gap)", in.kos_radio_11, &f[8], p.kos_image_18, &v.texts.kos_panel_24,
       p.kos_image_19},
  };
  for (const Derived& d : derived) {
    if (!d.measured) continue;
    r.inputs.push_back(withIndicator(
        {std::string(d.name) + " (измеренный)", *d.measuredText + " mmol/l"}, d.measuredPicture));
  }
  r.inputs.push_back(ValueRow("Масса тела, кг", f[9]));
  r.inputs.push_back({"Концентрация натрия гидрокарбоната",
                      std::string(itemOf(BicarbonateSolutions(), in.kos_cmb_01))});

  // Calculated values are listed for all five rows, also where a measured one was chosen. With
  // kos_radio_05 set, the base excess appears among the inputs as measured and again here as
  // calculated.
  for (const Derived& d : derived) {
    r.results.push_back(std::string(d.name) + ": " + *d.calculatedText + " mmol/l (" +
                        std::string(IndicatorText(d.calculatedPicture)) + ")");
  }
  // An empty diagnosis (after Clear) means the sample is not yet evaluated.
  r.results.push_back(
      "Анализ, оценка кислотно-основного баланса: " +
      (v.texts.kos_panel_res.empty() ? std::string(kNoData) : v.texts.kos_panel_res));
  // After Clear this text is "0", so the line then reads "0 ml" rather than the no-data text used
  // for the diagnosis.
  r.results.push_back("Объем натрия гидрокарбоната: " + v.texts.kos_panel_res2 + " ml");
  return r;
}

AssessmentRecord MiniCalcRecord(std::string_view blockTitle, std::span<const MiniCalcInput> inputs,
                                std::string_view resultText, RecordTime time) {
  // The block title serves twice, in the record's title and as the caption of its single result
  // line.
  AssessmentRecord r = MakeRecord({blockTitle, "Мини-калькуляторы", {}}, time);
  for (const MiniCalcInput& in : inputs) {
    // A list with nothing chosen arrives as an empty value and is written as kNotRatedText; number
    // fields go through ValueRow like those of the other records.
    if (in.isList)
      r.inputs.push_back({in.label, in.value.empty() ? std::string(kNotRatedText) : in.value});
    else
      r.inputs.push_back(ValueRow(in.label, in.value));
  }
  r.results.push_back(std::string(blockTitle) + ": " +
                      std::string(resultText.empty() ? kNoData : resultText));
  return r;
}

}  // namespace tarvolin
