#pragma once
// The records of the calculator pages and the mini-calculator blocks: the
// inputs as "caption: value unit" and the result texts the page shows, with
// their units. Only the groups of the chosen modes go into a doses record,
// because the greyed-out group's fields take no part in its results.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "acid_base.h"
#include "assessment_record.h"
#include "doses.h"

namespace tarvolin {

// "ниже нормы", "норма" or "выше нормы".
std::string_view IndicatorText(IndicatorPicture picture);

// fieldTexts: calc_edit_01 .. calc_edit_08 as the fields show them; the
// modes and list indices come from inputs.
AssessmentRecord DosesRecord(const RecordTitle& title, const DosesInputs& inputs,
                             const std::array<std::string, 8>& fieldTexts, const DosesTexts& shown,
                             RecordTime time);

// fieldTexts: kos_edit_01 .. kos_edit_04, kos_edit_06 .. kos_edit_11.
AssessmentRecord AcidBaseRecord(const RecordTitle& title, const AcidBaseInputs& inputs,
                                const std::array<std::string, 10>& fieldTexts,
                                const AcidBaseView& shown, RecordTime time);

// One mini-calculator block: its inputs (label and value text, or a list's
// heading and its chosen item) and the text of its result bar; an empty bar
// (not yet computed) reads "нет данных".
struct MiniCalcInput {
  std::string label;
  std::string value;
  bool isList = false;  // value is the chosen item; item 0 (the heading) is none
};
AssessmentRecord MiniCalcRecord(std::string_view blockTitle, std::span<const MiniCalcInput> inputs,
                                std::string_view resultText, RecordTime time);

}  // namespace tarvolin
