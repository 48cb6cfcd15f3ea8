/*
 * Checks the MODS II scoring from six list positions to the texts shown. An entry holds one
 * position per list, where 0 means not rated and 1 to 5 give 0 to 4 points. A helper builds an
 * entry for a wanted total, so the band table can be written in totals and still go through the
 * full scoring. Other tests cover entries with a missing rating, the points text of each row, and
 * the captions and items of the lists.
 */
#include "mods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Entry = std::array<int, 6>;

// A complete entry with the given total (every list scores index - 1).
Entry EntryWithTotal(int total) {
  // The total must be 0 to 24. A larger one leaves a remainder that no row takes, and a negative
  // one puts a row on "not rated" or below.
  Entry e{};
  for (int& index : e) {
    // Rows are filled greedily with up to 4 points: a total of 9 becomes 4, 4, 1, 0, 0, 0, which
    // is stored as positions 5, 5, 2, 1, 1, 1.
    const int points = std::min(total, 4);
    index = points + 1;
    total -= points;
  }
  return e;
}

// The four texts stand in the order in which the result lists them.
struct BandCase {
  int total;
  const char* score;
  const char* icu;
  const char* hospital;
  const char* stay;
};

// Both edges of every band.
const BandCase kBandCases[] = {
    {0, "Оценка по MODS II: 0 баллов", "ОРИТ смертность: 0%", "Госпитальная смертность: 0%",
     "ОРИТ длительность нахождения: 2 дня"},
    {1, "Оценка по MODS II: 1 балл", "ОРИТ смертность: 1 - 2%", "Госпитальная смертность: 7%",
     "ОРИТ длительность нахождения: 3 дня"},
    {4, "Оценка по MODS II: 4 балла", "ОРИТ смертность: 1 - 2%", "Госпитальная смертность: 7%",
     "ОРИТ длительность нахождения: 3 дня"},
    {5, "Оценка по MODS II: 5 баллов", "ОРИТ смертность: 3 - 5%", "Госпитальная смертность: 16%",
     "ОРИТ длительность нахождения: 6 дней"},
    {8, "Оценка по MODS II: 8 баллов", "ОРИТ смертность: 3 - 5%", "Госпитальная смертность: 16%",
     "ОРИТ длительность нахождения: 6 дней"},
    {9, "Оценка по MODS II: 9 баллов", "ОРИТ смертность: 25%", "Госпитальная смертность: 50%",
     "ОРИТ длительность нахождения: 10 дней"},
    {12, "Оценка по MODS II: 12 баллов", "ОРИТ смертность: 25%", "Госпитальная смертность: 50%",
     "ОРИТ длительность нахождения: 10 дней"},
    {13, "Оценка по MODS II: 13 баллов", "ОРИТ смертность: 50%", "Госпитальная смертность: 70%",
     "ОРИТ длительность нахождения: 17 дней"},
    {16, "Оценка по MODS II: 16 баллов", "ОРИТ смертность: 50%", "Госпитальная смертность: 70%",
     "ОРИТ длительность нахождения: 17 дней"},
    {17, "Оценка по MODS II: 17 баллов", "ОРИТ смертность: 75%", "Госпитальная смертность: 82%",
     "ОРИТ длительность нахождения: 21 день"},
    {20, "Оценка по MODS II: 20 баллов", "ОРИТ смертность: 75%", "Госпитальная смертность: 82%",
     "ОРИТ длительность нахождения: 21 день"},
    {21, "Оценка по MODS II: 21 балл", "ОРИТ смертность: 100%", "Госпитальная смертность: 100%",
     "ОРИТ длительность нахождения: -"},
    {22, "Оценка по MODS II: 22 балла", "ОРИТ смертность: 100%", "Госпитальная смертность: 100%",
     "ОРИТ длительность нахождения: -"},
    {24, "Оценка по MODS II: 24 балла", "ОРИТ смертность: 100%", "Госпитальная смертность: 100%",
     "ОРИТ длительность нахождения: -"},
};

// The bands are 0, then 1-4, 5-8, 9-12, 13-16, 17-20 and 21-24. Totals such as 21 and 22 also pin
// the form of the word for points, which changes inside a band.
TEST(ScoreMods, ScoreAndOutcomeTextsAtEveryBandEdge) {
  for (const BandCase& c : kBandCases) {
    const auto r = tarvolin::ScoreMods(EntryWithTotal(c.total));
    // Comparing whole vectors fixes the number and order of the texts as well as their wording.
    EXPECT_EQ(r.resultTexts, (std::vector<std::string>{c.score, c.icu, c.hospital, c.stay}))
        << "total " << c.total;
  }
}

TEST(ModsBand, CoversExactlyZeroToTwentyFour) {
  // Walking through each total shows that there is no gap between neighbouring bands, which the
  // edge table alone would show less directly.
  for (int total = 0; total <= 24; ++total) EXPECT_TRUE(tarvolin::ModsBand(total)) << total;
  EXPECT_FALSE(tarvolin::ModsBand(-1));
  EXPECT_FALSE(tarvolin::ModsBand(25));
}

// These are compared letter for letter, so a change of spelling in the scoring code has to be made
// here too.
const std::vector<std::string> kNoData{
    "Оценка по MODS II: не хвататет данных",
    "ОРИТ смертность: нет данных",
    "Госпитальная смертность: нет данных",
    "ОРИТ длительность нахождения: нет данных",
};

// One missing rating withholds the whole result, because a partial sum would fall into a band that
// is too low. The rows that are rated keep showing their points.
TEST(ScoreMods, AnyUnratedRowGivesTheFourNotEnoughDataTexts) {
  for (size_t row = 0; row < 6; ++row) {
    Entry e{5, 5, 5, 5, 5, 5};
    e[row] = 0;
    const auto r = tarvolin::ScoreMods(e);
    EXPECT_EQ(r.resultTexts, kNoData) << "row " << row;
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(r.pointsTexts[i], i == row ? "-" : "4");
  }
  // A zero-filled entry is the starting state, with no list rated yet.
  EXPECT_EQ(tarvolin::ScoreMods(Entry{}).resultTexts, kNoData);
  EXPECT_EQ(tarvolin::ScoreMods(Entry{}).pointsTexts, std::vector<std::string>(6, "-"));
}

TEST(ScoreMods, PointsAreTheIndexMinusOneInEveryRow) {
  for (int index = 1; index <= 5; ++index) {
    const Entry e{index, index, index, index, index, index};
    const auto r = tarvolin::ScoreMods(e);
    EXPECT_EQ(r.pointsTexts, std::vector<std::string>(6, std::to_string(index - 1)));
  }
}

TEST(ModsLists, CaptionsAndItemTexts) {
  const auto lists = tarvolin::ModsLists();
  // A wrong count has to stop the test here, since the loop below indexes the lists without a
  // bounds check.
  ASSERT_EQ(lists.size(), 6u);
  const char* captions[] = {
      "Дыхательная система [PaO2/FiO2]", "Сердечно-сосудистая система [ЧСС скоррект.]",
      "Почки [креатинин в мкмоль/л]",    "Гематологическая [тромбоциты в мл]",
      "Печень [билирубин в мкмоль/л]",   "Нервная система [шкала ком Глазго]",
  };
  for (size_t l = 0; l < 6; ++l) {
    EXPECT_EQ(lists[l].caption, captions[l]);
    // Six items are the "not rated" one at position 0 and five ratings, so an item's position is
    // also the value stored in an entry.
    ASSERT_EQ(lists[l].items.size(), 6u);
    EXPECT_EQ(lists[l].items[0].text, "нет оценки");
  }
  EXPECT_EQ(lists[0].items[5].text, "менее или равно 75 мм рт. ст.");
  EXPECT_EQ(lists[1].items[2].text, "от 10,1 до 15");
  EXPECT_EQ(lists[3].items[2].text, "от 81 000 до 120 000");
  EXPECT_EQ(lists[5].items[5].text, "менее или равно 6 баллам");
}

}  // namespace
