#pragma once
// The table-driven shape shared by every scale: each list is a table of items,
// item 0 "нет оценки"; one routine turns the selected indices into the points
// texts and the total. A scale module adds only what is its own (bands, a
// risk equation, the result texts).

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvolin {

inline constexpr std::string_view kNotRatedText = "нет оценки";

enum class ItemKind : unsigned char {
  NotRated,  // item 0 of every list
  Rating,    // adds its points
  Heading,   // a selectable group heading of a grouped list; counts as not rated
};

struct ScaleItem {
  std::string_view text;
  int points = 0;
  ItemKind kind = ItemKind::Rating;
};

constexpr ScaleItem NotRated() { return {kNotRatedText, 0, ItemKind::NotRated}; }
constexpr ScaleItem Rate(std::string_view text, int points) {
  return {text, points, ItemKind::Rating};
}
constexpr ScaleItem Heading(std::string_view text) { return {text, 0, ItemKind::Heading}; }

struct ScaleList {
  std::string_view caption;  // the row's caption label
  std::span<const ScaleItem> items;
  bool grouped = false;  // a list with heading items (icon) and indented values
};

// The common part of every scale's recompute.
struct ListScore {
  std::vector<std::string> pointsTexts;  // "-" for an unrated list, else the points
  int total = 0;
  bool complete = false;  // every list stands on a rating
};

// An index outside a list's items counts as not rated.
ListScore ScoreLists(std::span<const ScaleList> lists, std::span<const int> indices);

// What a scale page shows: one text per points panel and one per result label.
struct ScaleResult {
  std::vector<std::string> pointsTexts;
  std::vector<std::string> resultTexts;
};

// The result texts of a page, each built in its place (an initializer list
// would copy every text once more).
template <typename... Texts>
std::vector<std::string> ResultTexts(Texts&&... texts) {
  std::vector<std::string> result;
  result.reserve(sizeof...(texts));
  (result.emplace_back(std::forward<Texts>(texts)), ...);
  return result;
}

// The parts joined into one text, allocated once.
std::string JoinTexts(std::initializer_list<std::string_view> parts);

// "prefix" + total + PointsWord(total) + suffix.
std::string ScoreText(std::string_view prefix, int total, std::string_view suffix = {});

}  // namespace tarvolin
