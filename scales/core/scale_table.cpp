/*
 * Scores a scale's lists from the selected indices and builds the texts that show the outcome.
 * ScoreLists gives the total together with a complete flag, and a caller checks that flag before
 * it words the total with ScoreText. The functions keep no state between calls, and the texts they
 * return own their characters.
 */
#include "scale_table.h"

#include <charconv>

#include "points_word.h"

namespace tarvolin {

ListScore ScoreLists(std::span<const ScaleList> lists, std::span<const int> indices) {
  ListScore score;
  score.complete = true;
  score.pointsTexts.reserve(lists.size());
  for (size_t i = 0; i < lists.size(); ++i) {
    // A missing index reads as 0, the unrated item, so a short indices span makes the score
    // incomplete.
    const int index = i < indices.size() ? indices[i] : 0;
    const auto& items = lists[i].items;
    const bool inRange = index >= 0 && static_cast<size_t>(index) < items.size();
    if (inRange && items[index].kind == ItemKind::Rating) {
      score.total += items[index].points;
      const int points = items[index].points;
      if (points >= 0 && points <= 9) {
        // Most points are one digit: a one-character text needs no copy.
        score.pointsTexts.emplace_back(1, static_cast<char>('0' + points));
      } else {
        // std::to_chars writes no terminating zero, so the length comes from its end pointer;
        // -2147483648 needs 11 of the 12 characters.
        char digits[12];
        char* end = std::to_chars(digits, digits + sizeof digits, points).ptr;
        score.pointsTexts.emplace_back(digits, static_cast<std::size_t>(end - digits));
      }
    } else {
      // The total keeps the points of the rated lists: 2, unrated, 3 gives 5 with complete false.
      score.pointsTexts.emplace_back(1, '-');
      score.complete = false;
    }
  }
  return score;
}

std::string JoinTexts(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view part : parts) text += part;
  return text;
}

std::string ScoreText(std::string_view prefix, int total, std::string_view suffix) {
  const std::string word = PointsWord(total);
  std::string text;
  text.reserve(prefix.size() + 11 + word.size() + suffix.size());  // 11: "-2147483648"
  text += prefix;
  text += std::to_string(total);
  text += word;
  text += suffix;
  return text;
}

}  // namespace tarvolin
