#pragma once
// The record of a scale page: one row per list, "caption: answer (points)"
// with the points the panel shows, then the result labels' texts.

#include <span>
#include <string_view>

#include "assessment_record.h"
#include "scale_table.h"

namespace tarvolin {

// shown holds the page's points and result texts as the recompute wrote
// them. An unrated list reads "нет оценки"; a grouped list names the group
// of its answer.
AssessmentRecord ScaleRecord(const RecordTitle& title, std::span<const ScaleList> lists,
                             std::span<const int> indices, const ScaleResult& shown,
                             RecordTime time);

// APACHE II adds its correction weight, as typed or picked, after the lists.
inline constexpr std::string_view kApacheCorrectionCaption =
    "Корректировка (значение коэффициента)";
AssessmentRecord ApacheRecord(const RecordTitle& title, std::span<const int> indices,
                              std::string_view correctionText, const ScaleResult& shown,
                              RecordTime time);

}  // namespace tarvolin
