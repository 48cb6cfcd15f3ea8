#include "scale_table.h"

#include "points_word.h"

namespace tarvolin {

ListScore ScoreLists(std::span<const ScaleList> lists, std::span<const int> indices) {
  ListScore score;
  score.complete = true;
  score.pointsTexts.reserve(lists.size());
  for (size_t i = 0; i < lists.size(); ++i) {
    const int index = i < indices.size() ? indices[i] : 0;
    const auto& items = lists[i].items;
    const bool inRange = index >= 0 && static_cast<size_t>(index) < items.size();
    if (inRange && items[index].kind == ItemKind::Rating) {
      score.total += items[index].points;
      score.pointsTexts.push_back(std::to_string(items[index].points));
    } else {
      score.pointsTexts.emplace_back("-");
      score.complete = false;
    }
  }
  return score;
}

std::string ScoreText(std::string_view prefix, int total, std::string_view suffix) {
  std::string text(prefix);
  text += std::to_string(total);
  text += PointsWord(total);
  text += suffix;
  return text;
}

}  // namespace tarvolin
