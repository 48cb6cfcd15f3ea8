/*
 * Checks SAPS II scoring from answer indices to displayed text. An entry holds one index for each
 * of 15 items, with 0 for an item not rated; ScoreSaps turns it into a points text per item and
 * two result lines, the total and the risk of death. The fixture tests follow that path and check
 * SapsRisk by itself, while the SapsLists tests check the points and wording behind the indices.
 * The decimal separator is program-wide state that the expected texts depend on.
 */
#include "saps.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "number_format.h"

namespace {

using Entry = std::array<int, 15>;

// Every item on its 0-point entry, and every item on its highest entry.
constexpr Entry kLowest{3, 1, 1, 1, 2, 1, 3, 3, 5, 2, 3, 1, 2, 1, 3};
// The points of these answers add up to 163, the last total in kRiskCases. The highest answer is
// often the first: item 0 scores 8 at index 1 and 0 at index 3.
constexpr Entry kHighest{1, 4, 6, 2, 1, 2, 1, 1, 1, 3, 1, 3, 1, 3, 1};

struct RiskCase {
  int total;
  const char* risk;
};

// The published reference risks.
const RiskCase kRiskCases[] = {
    {0, "0,04"},   {1, "0,09"},   {10, "0,96"},   {15, "2,00"},   {20, "3,72"},  {29, "9,67"},
    {32, "12,80"}, {40, "24,74"}, {50, "46,07"},  {52, "50,70"},  {60, "68,09"}, {70, "83,84"},
    {80, "92,52"}, {90, "96,67"}, {100, "98,54"}, {163, "99,99"},
};

class SapsTest : public ::testing::Test {
 protected:
  // The separator outlives a single test, so it is set again before each one.
  void SetUp() override { tarvolin::SetDecimalSeparator(","); }
};

TEST_F(SapsTest, RiskMatchesTheReferenceValues) {
  for (const RiskCase& c : kRiskCases) {
    EXPECT_EQ(tarvolin::FloatToFixed(tarvolin::SapsRisk(c.total)), c.risk) << "total " << c.total;
  }
}

TEST_F(SapsTest, LowestFullEntry) {
  const auto r = tarvolin::ScoreSaps(kLowest);
  EXPECT_EQ(r.pointsTexts, std::vector<std::string>(15, "0"));
  EXPECT_EQ(r.resultTexts,
            (std::vector<std::string>{"Оценка по SAPS II: 0 баллов", "Риск смерти: 0,04 %"}));
}

TEST_F(SapsTest, HighestFullEntry) {
  const auto r = tarvolin::ScoreSaps(kHighest);
  EXPECT_EQ(r.pointsTexts, (std::vector<std::string>{"8", "17", "18", "3", "3", "11", "13", "11",
                                                     "26", "5", "11", "10", "12", "9", "6"}));
  EXPECT_EQ(r.resultTexts,
            (std::vector<std::string>{"Оценка по SAPS II: 163 балла", "Риск смерти: 99,99 %"}));
}

// A risk that rounds to a whole number keeps both decimals: 2,00, not 2. The other 14 items score
// 0, so the changed one gives the whole total.
TEST_F(SapsTest, ScoreFifteenShowsTrailingZeros) {
  Entry e = kLowest;
  e[2] = 4;  // age 70 to 74: 15 points
  EXPECT_EQ(tarvolin::ScoreSaps(e).resultTexts,
            (std::vector<std::string>{"Оценка по SAPS II: 15 баллов", "Риск смерти: 2,00 %"}));
}

TEST_F(SapsTest, RiskUsesTheProgramSeparator) {
  tarvolin::SetDecimalSeparator(".");
  EXPECT_EQ(tarvolin::ScoreSaps(kLowest).resultTexts[1], "Риск смерти: 0.04 %");
  // Restores the comma for tests that do not use this fixture. EXPECT_EQ does not end the test, so
  // this runs after a mismatch too.
  tarvolin::SetDecimalSeparator(",");
}

TEST_F(SapsTest, AnyUnratedItemGivesBothNotEnoughDataTexts) {
  const std::vector<std::string> noData{"Оценка по SAPS II: нет данных", "Риск смерти: нет данных"};
  for (size_t item = 0; item < 15; ++item) {
    Entry e = kHighest;
    e[item] = 0;
    const auto r = tarvolin::ScoreSaps(e);
    EXPECT_EQ(r.resultTexts, noData) << "item " << item;
    EXPECT_EQ(r.pointsTexts[item], "-");
    // A missing item must not disturb its neighbour's points; the modulo pairs item 14 with item
    // 0.
    EXPECT_EQ(r.pointsTexts[(item + 1) % 15],
              tarvolin::ScoreSaps(kHighest).pointsTexts[(item + 1) % 15]);
  }
  const auto fresh = tarvolin::ScoreSaps(Entry{});
  EXPECT_EQ(fresh.resultTexts, noData);
  EXPECT_EQ(fresh.pointsTexts, std::vector<std::string>(15, "-"));
}

// Points by item, from index 1; none of them is the index minus one.
const std::vector<std::vector<int>> kPoints{
    {8, 6, 0},     {0, 9, 10, 17},   {0, 7, 12, 15, 16, 18},
    {0, 3},        {3, 0, 3},        {0, 11, 9, 6},
    {13, 5, 0, 2}, {11, 2, 0, 4, 7}, {26, 13, 7, 5, 0},
    {1, 0, 5},     {11, 4, 0},       {0, 6, 10},
    {12, 0, 3},    {0, 4, 9},        {6, 3, 0},
};

TEST(SapsLists, PointsOfEveryItem) {
  const auto lists = tarvolin::SapsLists();
  ASSERT_EQ(lists.size(), kPoints.size());
  for (size_t l = 0; l < lists.size(); ++l) {
    // The extra item is the unrated choice at index 0. ASSERT ends the test on a mismatch, before
    // the loop below could read past the list.
    ASSERT_EQ(lists[l].items.size(), kPoints[l].size() + 1) << "list " << l;
    EXPECT_EQ(lists[l].items[0].kind, tarvolin::ItemKind::NotRated);
    EXPECT_EQ(lists[l].items[0].text, "нет оценки");
    for (size_t i = 0; i < kPoints[l].size(); ++i) {
      EXPECT_EQ(lists[l].items[i + 1].points, kPoints[l][i]) << "list " << l << " item " << i + 1;
      EXPECT_EQ(lists[l].items[i + 1].kind, tarvolin::ItemKind::Rating);
    }
  }
}

TEST(SapsLists, SpellingsThatAreEasyToGetWrong) {
  const auto lists = tarvolin::SapsLists();
  // The letter after the degree sign is the Cyrillic С (U+0421).
  EXPECT_EQ(lists[3].items[1].text, "менее 39 \u00B0\u0421");
  EXPECT_EQ(lists[3].items[2].text, "более или равно 39 \u00B0\u0421");
  // No period after "ст" in this one item only.
  EXPECT_EQ(lists[5].items[2].text, "менее 100 мм рт. ст");
  EXPECT_EQ(lists[5].items[3].text, "от 100 до 199 мм рт. ст.");
  EXPECT_EQ(lists[5].caption, "Дыхательная система [PaO2/FiO2]");
  EXPECT_EQ(lists[14].caption, "HCO3");
  // Index 3 is also the answer worth 9 points in kPoints[13].
  EXPECT_EQ(lists[13].items[3].text, "более 102,6 мкмоль/л");
}

}  // namespace
