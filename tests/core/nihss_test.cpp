/*
 * Checks the NIHSS scoring of fifteen lists, from list positions to points and the severity text.
 * Position 0 means not rated and position n gives n - 1 points, but the lists differ in length, so
 * a table of their highest points drives both the entry builder and the checks of single lists.
 * Band edges are tested through complete entries, and the band lookup is also called directly for
 * totals that no entry can reach.
 */
#include "nihss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Entry = std::array<int, 15>;

// The order is that of the lists, and the sum is 42, the highest possible total. A list that gains
// or loses an item needs its number changed here.
constexpr std::array<int, 15> kHighestPoints{3, 2, 2, 2, 3, 3, 4, 4, 4, 4, 2, 2, 3, 2, 2};

// A complete entry with the given total, filling the lists in order.
Entry EntryWithTotal(int total) {
  Entry e{};
  for (size_t i = 0; i < e.size(); ++i) {
    // Each list takes as much as it can hold: a total of 6 becomes 3, 2, 1 and then zeros, stored
    // as positions 4, 3, 2 and then 1. The total must lie between 0 and 42 for the entry to add up
    // to it.
    const int points = std::min(total, kHighestPoints[i]);
    e[i] = points + 1;
    total -= points;
  }
  return e;
}

struct Case {
  int total;
  const char* result;
};

// Both edges of every band.
const Case kCases[] = {
    {0, "Оценка по NIHSS: 0 баллов (состояние удовлетворительное)"},
    {1, "Оценка по NIHSS: 1 балл (состояние удовлетворительное)"},
    {2, "Оценка по NIHSS: 2 балла (состояние удовлетворительное)"},
    {3, "Оценка по NIHSS: 3 балла (неврологические нарушения легкой степени тяжести)"},
    {5, "Оценка по NIHSS: 5 баллов (неврологические нарушения легкой степени тяжести)"},
    {8, "Оценка по NIHSS: 8 баллов (неврологические нарушения легкой степени тяжести)"},
    {9, "Оценка по NIHSS: 9 баллов (неврологические нарушения средней степени тяжести)"},
    {12, "Оценка по NIHSS: 12 баллов (неврологические нарушения средней степени тяжести)"},
    {13, "Оценка по NIHSS: 13 баллов (тяжелые неврологические нарушения)"},
    {15, "Оценка по NIHSS: 15 баллов (тяжелые неврологические нарушения)"},
    {16, "Оценка по NIHSS: 16 баллов (неврологические нарушения крайней степени тяжести)"},
    {21, "Оценка по NIHSS: 21 балл (неврологические нарушения крайней степени тяжести)"},
    {33, "Оценка по NIHSS: 33 балла (неврологические нарушения крайней степени тяжести)"},
    {34, "Оценка по NIHSS: 34 балла (кома)"},
    {42, "Оценка по NIHSS: 42 балла (кома)"},
};

// The bands are 0-2, 3-8, 9-12, 13-15, 16-33 and 34-42. Values inside a band, such as 1 and 21,
// are there for the form of the word for points.
TEST(ScoreNihss, ResultTextAtEveryBandEdge) {
  for (const Case& c : kCases) {
    const auto r = tarvolin::ScoreNihss(EntryWithTotal(c.total));
    ASSERT_EQ(r.resultTexts.size(), 1u);
    EXPECT_EQ(r.resultTexts[0], c.result) << "total " << c.total;
  }
}

// An empty text marks a total outside the scale, so inside it each total must give some text.
TEST(NihssBand, EmptyOutsideTheRangeOfTheTotal) {
  EXPECT_EQ(tarvolin::NihssBand(-1), "");
  EXPECT_EQ(tarvolin::NihssBand(43), "");
  for (int total = 0; total <= 42; ++total) EXPECT_FALSE(tarvolin::NihssBand(total).empty());
}

TEST(ScoreNihss, EveryListScoresItsIndexMinusOne) {
  const auto lists = tarvolin::NihssLists();
  ASSERT_EQ(lists.size(), 15u);
  for (size_t l = 0; l < lists.size(); ++l) {
    // A list has one item for each number of points from 0 up to its highest, plus "not rated": 3
    // points at most means 5 items.
    ASSERT_EQ(lists[l].items.size(), static_cast<size_t>(kHighestPoints[l] + 2)) << l;
    for (int index = 1; index <= kHighestPoints[l] + 1; ++index) {
      Entry e{};
      // The other lists stay at 0 points but rated, so the entry is complete while one list steps
      // through its positions.
      e.fill(1);
      e[l] = index;
      const auto r = tarvolin::ScoreNihss(e);
      EXPECT_EQ(r.pointsTexts[l], std::to_string(index - 1)) << l << ":" << index;
    }
  }
}

TEST(ScoreNihss, OneListBackOnNotRated) {
  Entry e = EntryWithTotal(42);
  // The entry was complete with the highest total, so this single zero is what turns the result
  // into "no data". The other fourteen lists must keep their points.
  e[6] = 0;
  const auto r = tarvolin::ScoreNihss(e);
  EXPECT_EQ(r.resultTexts[0], "Оценка по NIHSS: нет данных");
  for (size_t i = 0; i < 15; ++i) {
    EXPECT_EQ(r.pointsTexts[i], i == 6 ? "-" : std::to_string(kHighestPoints[i])) << i;
  }
  const auto fresh = tarvolin::ScoreNihss(Entry{});
  EXPECT_EQ(fresh.resultTexts[0], "Оценка по NIHSS: нет данных");
  EXPECT_EQ(fresh.pointsTexts, std::vector<std::string>(15, "-"));
}

// The comparison is by exact bytes, so е and ё count as different letters and each text must stay
// as the lists spell it.
TEST(NihssLists, SpellingsThatAreEasyToGetWrong) {
  const auto lists = tarvolin::NihssLists();
  EXPECT_EQ(lists[0].caption, "Уровень сознания");
  EXPECT_EQ(lists[5].caption, "Парез мимческий мускулатуры");
  EXPECT_EQ(lists[5].items[2].text, "лёгкий");
  EXPECT_EQ(lists[12].items[2].text, "лёгкая афазия");
  EXPECT_EQ(lists[14].items[2].text, "легкая степень");  // with е here
  EXPECT_EQ(lists[7].caption, "Моторика правой руки");
  EXPECT_EQ(lists[7].items[5].text, "движений в руке нет");
  EXPECT_EQ(lists[9].caption, "Моторика правой ноги");
  EXPECT_EQ(lists[9].items[5].text, "движений в ноге нет");
  EXPECT_EQ(lists[2].items[3].text, "не выполняет ни одной команды");
}

}  // namespace
