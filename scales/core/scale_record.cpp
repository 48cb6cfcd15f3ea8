/*
 * Builds the written record of an assessment from the lists, the selected indices and the texts
 * already on show. Points and results are copied from the shown result, not scored again, so the
 * caller must pass the indices that produced it. ApacheRecord reuses ScaleRecord and appends the
 * correction weight as one more input.
 */
#include "scale_record.h"

#include <string>

#include "apache.h"

namespace tarvolin {
namespace {

std::string answerOf(const ScaleList& list, int index, std::string_view points) {
  if (index < 0 || static_cast<size_t>(index) >= list.items.size())
    return std::string(kNotRatedText);
  const ScaleItem& item = list.items[static_cast<size_t>(index)];
  switch (item.kind) {
    case ItemKind::NotRated:
      return std::string(kNotRatedText);
    case ItemKind::Heading:
      return std::string(item.text) + " (" + std::string(kNotRatedText) + ")";
    case ItemKind::Rating:
      break;
  }
  std::string answer;
  // The same range stands in both groups of a grouped list with other
  // points: the group belongs to the answer.
  if (list.grouped) {
    // Walks up to the nearest heading and stops before index 0, the unrated item. Creatinine index
    // 10 meets the heading at index 7 and so reads as 130 to 169 with acute renal failure, not as
    // the same range at index 4.
    for (int i = index - 1; i > 0; --i) {
      const ScaleItem& above = list.items[static_cast<size_t>(i)];
      if (above.kind == ItemKind::Heading) {
        answer = std::string(above.text) + ", ";
        break;
      }
    }
  }
  answer += std::string(item.text) + " (" + std::string(points) + ")";
  return answer;
}

}  // namespace

AssessmentRecord ScaleRecord(const RecordTitle& title, std::span<const ScaleList> lists,
                             std::span<const int> indices, const ScaleResult& shown,
                             RecordTime time) {
  AssessmentRecord r = MakeRecord(title, time);
  // The extra place is for the correction weight that ApacheRecord adds.
  r.inputs.reserve(lists.size() + 1);
  for (size_t i = 0; i < lists.size(); ++i) {
    // Missing indices count as 0, the unrated item, so a short span still yields a line per list.
    const int index = i < indices.size() ? indices[i] : 0;
    const std::string_view points =
        i < shown.pointsTexts.size() ? std::string_view(shown.pointsTexts[i]) : "-";
    r.inputs.push_back({std::string(lists[i].caption), answerOf(lists[i], index, points)});
  }
  r.results = shown.resultTexts;
  return r;
}

AssessmentRecord ApacheRecord(const RecordTitle& title, std::span<const int> indices,
                              std::string_view correctionText, const ScaleResult& shown,
                              RecordTime time) {
  AssessmentRecord r = ScaleRecord(title, ApacheLists(), indices, shown, time);
  r.inputs.push_back({std::string(kApacheCorrectionCaption), std::string(correctionText)});
  return r;
}

}  // namespace tarvolin
