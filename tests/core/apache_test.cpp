/*
 * Checks ScoreApache, which takes fourteen item indices and the correction as text and returns a
 * points text for each input and three result lines: score, risk and corrected risk. Entries with
 * known totals pin the lines, and other tests spoil one input at a time to see the values give way
 * to no data. The item tables are checked by scoring each item inside a complete entry. Last, a
 * second composition of the same texts is compared with ScoreApache on seeded random entries.
 * Numbers are read and written with the program-wide decimal separator, which the fixture sets to
 * a comma.
 */
#include "apache.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "number_format.h"
#include "points_word.h"

namespace {

using Entry = std::array<int, 14>;

// Every input on a zero-point item except input 2, which has none: total 2.
constexpr Entry kLowest{1, 1, 5, 3, 4, 1, 5, 4, 3, 3, 4, 2, 3, 5};
// Every input on its highest item: total 71.
constexpr Entry kHighest{5, 2, 1, 1, 1, 13, 1, 1, 1, 1, 1, 5, 12, 2};
// Age 75+ (6), emergency surgery (5), GCS 3 (12), 32 to 33.9 °С (2): total 25.
constexpr Entry kTotal25{5, 2, 3, 3, 4, 13, 5, 4, 3, 3, 4, 2, 3, 5};

const char* const kNoCorrection = "Риск смерти (скорректированный): нет данных";

class ApacheTest : public ::testing::Test {
 protected:
  // The separator governs reading as well as writing: with the comma set, the correction "0.47" in
  // the cases below is not a number.
  void SetUp() override { tarvolin::SetDecimalSeparator(","); }
};

struct Case {
  const Entry* entry;
  const char* correction;
  const char* score;
  const char* risk;
  const char* corrected;
};

// The risk is 100 e^x / (1 + e^x) with x = total * 0.146 - 3.517, and the correction is added to
// x. For kLowest x = -3.225, which gives 3,82%; "+0,891" moves it to -2.334 and 8,83%. With "710"
// x' is 706.775: e^x' still fits a double but a hundred times that does not. With "700" both fit.
const Case kCases[] = {
    {&kLowest, "0", "Оценка по APACHE II: 2 балла", "Риск смерти: 3,82%",
     "Риск смерти (скорректированный): 3,82%"},
    {&kTotal25, "0", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%",
     "Риск смерти (скорректированный): 53,32%"},
    {&kTotal25, "-2,108", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%",
     "Риск смерти (скорректированный): 12,19%"},
    {&kHighest, "0", "Оценка по APACHE II: 71 балл", "Риск смерти: 99,89%",
     "Риск смерти (скорректированный): 99,89%"},
    // An exponent and the written forms of other weights.
    {&kTotal25, "-2,108E0", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%",
     "Риск смерти (скорректированный): 12,19%"},
    {&kTotal25, "0,47", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%",
     "Риск смерти (скорректированный): 64,63%"},
    {&kTotal25, "-3,353", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%",
     "Риск смерти (скорректированный): 3,84%"},
    {&kHighest, "-1,684", "Оценка по APACHE II: 71 балл", "Риск смерти: 99,89%",
     "Риск смерти (скорректированный): 99,43%"},
    {&kLowest, "+0,891", "Оценка по APACHE II: 2 балла", "Риск смерти: 3,82%",
     "Риск смерти (скорректированный): 8,83%"},
    {&kTotal25, "1", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%",
     "Риск смерти (скорректированный): 75,64%"},
    {&kHighest, "30", "Оценка по APACHE II: 71 балл", "Риск смерти: 99,89%",
     "Риск смерти (скорректированный): 100,00%"},
    // A very negative weight underflows e^x' to 0: a sound risk of 0.
    {&kTotal25, "-50", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%",
     "Риск смерти (скорректированный): 0,00%"},
    {&kLowest, "-1E308", "Оценка по APACHE II: 2 балла", "Риск смерти: 3,82%",
     "Риск смерти (скорректированный): 0,00%"},
    // A weight too small for a double is a weight of zero, not a failed text.
    {&kTotal25, "1e-999", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%",
     "Риск смерти (скорректированный): 53,32%"},
    // Texts that are no number, and a weight whose exponential overflows:
    // only the corrected line loses its value.
    {&kHighest, "abc", "Оценка по APACHE II: 71 балл", "Риск смерти: 99,89%", kNoCorrection},
    {&kTotal25, "", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%", kNoCorrection},
    {&kTotal25, "-", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%", kNoCorrection},
    {&kTotal25, ",", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%", kNoCorrection},
    {&kTotal25, "0.47", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%", kNoCorrection},
    {&kTotal25, "1E308", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%", kNoCorrection},
    {&kTotal25, "1000", "Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%", kNoCorrection},
    // e^x' still finite but 100 e^x' overflows: the arithmetic fails too.
    {&kLowest, "710", "Оценка по APACHE II: 2 балла", "Риск смерти: 3,82%", kNoCorrection},
    {&kLowest, "700", "Оценка по APACHE II: 2 балла", "Риск смерти: 3,82%",
     "Риск смерти (скорректированный): 100,00%"},
};

TEST_F(ApacheTest, ScoreRiskAndCorrectedRisk) {
  for (const Case& c : kCases) {
    const auto r = tarvolin::ScoreApache(*c.entry, c.correction);
    // Comparing the whole vector also fixes the number and the order of the lines.
    EXPECT_EQ(r.resultTexts, (std::vector<std::string>{c.score, c.risk, c.corrected}))
        << "correction \"" << c.correction << "\"";
  }
}

TEST_F(ApacheTest, RiskFormula) {
  EXPECT_DOUBLE_EQ(tarvolin::ApacheRisk(0), 50);
  EXPECT_EQ(tarvolin::ApacheRisk(-1e308), 0);
  // The overflow may end as infinity or as NaN; isfinite is false for both, so the check does not
  // depend on which one comes out.
  EXPECT_FALSE(std::isfinite(tarvolin::ApacheRisk(1e308)));
  EXPECT_EQ(tarvolin::FloatToFixed(tarvolin::ApacheRisk(25 * 0.146 + (-3.517))), "53,32");
}

TEST_F(ApacheTest, IncompleteEntryGivesTheThreeNotEnoughDataTexts) {
  const std::vector<std::string> noData{"Оценка по APACHE II: нет данных",
                                        "Риск смерти: нет данных", kNoCorrection};
  for (size_t input = 0; input < 14; ++input) {
    // The rest of the entry stays complete, so the one zeroed input is the sole cause of the
    // missing score.
    Entry e = kHighest;
    e[input] = 0;
    const auto r = tarvolin::ScoreApache(e, "0");
    EXPECT_EQ(r.resultTexts, noData) << "input " << input;
    // An unrated input reads "-" and not "0", because 0 is a real rating on these lists.
    EXPECT_EQ(r.pointsTexts[input], "-");
  }
  const auto fresh = tarvolin::ScoreApache(Entry{}, "0");
  EXPECT_EQ(fresh.resultTexts, noData);
  EXPECT_EQ(fresh.pointsTexts, std::vector<std::string>(14, "-"));
}

struct HeadingCase {
  size_t input;
  // Serves both as position in the list's items and as the value put into the entry; the two agree
  // because item 0 is the "not rated" item.
  int index;
  const char* text;
};

// The second heading follows the last rating of the first group. Input 11, for example, has
// ratings at 2 to 5 and at 7 to 10, with headings at 1 and 6.
const HeadingCase kHeadings[] = {
    {11, 1, "FiO2 >= 50% [Градиент (A-a)O2]"},
    {11, 6, "FiO2 < 50% [PaO2]"},
    {12, 1, "у пациентов без ОПН"},
    {12, 7, "у пациентов с ОПН"},
    {13, 1, "pH артериальной крови"},
    {13, 9, "HCO3 сыворотки"},
};

TEST_F(ApacheTest, SelectedHeadingCountsAsNotRated) {
  const auto lists = tarvolin::ApacheLists();
  for (const HeadingCase& c : kHeadings) {
    EXPECT_EQ(lists[c.input].items[c.index].text, c.text);
    EXPECT_EQ(lists[c.input].items[c.index].kind, tarvolin::ItemKind::Heading);
    Entry e = kHighest;
    e[c.input] = c.index;
    const auto r = tarvolin::ScoreApache(e, "0");
    EXPECT_EQ(r.pointsTexts[c.input], "-") << c.text;
    EXPECT_EQ(r.resultTexts[0], "Оценка по APACHE II: нет данных") << c.text;
    EXPECT_EQ(r.resultTexts[2], kNoCorrection) << c.text;
  }
}

// Points by input from index 1; -1 marks a group heading.
const std::vector<std::vector<int>> kPoints{
    {0, 2, 3, 5, 6},
    {2, 5, 2},
    {4, 3, 2, 1, 0, 1, 3, 4},
    {4, 2, 0, 2, 3, 4},
    {4, 3, 2, 0, 2, 3, 4},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    {4, 3, 2, 1, 0, 2, 3, 4},
    {4, 3, 1, 0, 1, 2, 4},
    {4, 2, 0, 1, 2, 4},
    {4, 2, 0, 1, 2, 4},
    {4, 2, 1, 0, 1, 3, 4},
    {-1, 0, 2, 3, 4, -1, 4, 3, 1, 0},
    {-1, 2, 0, 2, 3, 4, -1, 4, 0, 4, 6, 8},
    {-1, 4, 3, 1, 0, 2, 3, 4, -1, 4, 3, 1, 0, 2, 3, 4},
};

TEST(ApacheLists, PointsOfEveryItemThroughTheScoring) {
  const auto lists = tarvolin::ApacheLists();
  ASSERT_EQ(lists.size(), kPoints.size());
  for (size_t l = 0; l < lists.size(); ++l) {
    // One more than kPoints holds, since item 0 has no entry there; kPoints[l][i] therefore
    // describes item i + 1.
    ASSERT_EQ(lists[l].items.size(), kPoints[l].size() + 1) << "input " << l;
    EXPECT_EQ(lists[l].grouped, l >= 11) << "input " << l;
    for (size_t i = 0; i < kPoints[l].size(); ++i) {
      // A fresh copy for each item, so a change to one input does not carry over to the next.
      Entry e = kLowest;
      e[l] = static_cast<int>(i + 1);
      const auto r = tarvolin::ScoreApache(e, "0");
      const int points = kPoints[l][i];
      // The points text is filled in for a heading too, although the entry as a whole is then
      // incomplete.
      EXPECT_EQ(r.pointsTexts[l], points < 0 ? "-" : std::to_string(points))
          << "input " << l << " item " << i + 1;
    }
  }
}

TEST(ApacheLists, CaptionsAndSpellings) {
  const auto lists = tarvolin::ApacheLists();
  const char* captions[] = {
      "Возраст",
      "Хроническая органная недостаточность",
      "Температура",
      "Среднее АД",
      "Частота сердечных сокращений",
      "Шкала ком Глазго",
      "Натрий сыворотки",
      "Калий сыворотки",
      "Лейкоциты",
      "Гематокрит",
      "Частота дыхания",
      "Дыхательная система",
      "Креатинин сыворотки",
      "КОС",
  };
  for (size_t l = 0; l < 14; ++l) {
    EXPECT_EQ(lists[l].caption, captions[l]);
    EXPECT_EQ(lists[l].items[0].text, "нет оценки");
  }
  EXPECT_EQ(lists[1].items[1].text, "неоперированные");
  EXPECT_EQ(lists[1].items[1].points, 2);
  // Written as escapes because the Cyrillic letter looks just like a Latin C but has other bytes,
  // so a mix-up would be invisible in a plain literal.
  EXPECT_EQ(lists[2].items[1].text, "менее 29,9 \u00B0\u0421");  // Cyrillic С
  EXPECT_EQ(lists[2].items[8].text, "более или равна 41 \u00B0\u0421");
  EXPECT_EQ(lists[5].items[13].text, "3 балла");
  // Potassium: 2,5 mmol/l belongs to one item only (2 points); 4 below it.
  EXPECT_EQ(lists[7].items[6].text, "от 2,5 до 2,9 ммоль/л");
  EXPECT_EQ(lists[7].items[6].points, 2);
  EXPECT_EQ(lists[7].items[7].text, "менее 2,5 ммоль/л");
  EXPECT_EQ(lists[7].items[7].points, 4);
  // The two groups share this wording, but the points differ: item 5 gives 3 and item 11 gives 6.
  // A search by text would not tell them apart.
  EXPECT_EQ(lists[12].items[5].text, "от 170 до 304 мкмоль/л");
  EXPECT_EQ(lists[12].items[11].text, "от 170 до 304 мкмоль/л");
  EXPECT_EQ(lists[13].items[16].text, "менее 15 ммоль/л");
}

}  // namespace

namespace {

// ScoreApache as it was composed before its texts were built in place: the
// texts must not change by a byte.
tarvolin::ScaleResult formerScoreApache(std::span<const int> indices,
                                        std::string_view correctionText) {
  using namespace tarvolin;
  ListScore score = ScoreLists(ApacheLists(), indices);
  ScaleResult result;
  // Taken before the completeness check, so an incomplete entry still returns the points of the
  // inputs that are rated.
  result.pointsTexts = std::move(score.pointsTexts);
  const std::string prefix = "Риск смерти (скорректированный): ";
  if (!score.complete) {
    result.resultTexts = {"Оценка по APACHE II: нет данных", "Риск смерти: нет данных",
                          prefix + "нет данных"};
    return result;
  }
  const double x = score.total * 0.146 + -3.517;
  std::string points = "Оценка по APACHE II: " + std::to_string(score.total);
  // PointsWord brings its own leading space: 25 becomes "25 баллов" with nothing added here.
  points += PointsWord(score.total);
  result.resultTexts = {points, "Риск смерти: " + FloatToFixed(ApacheRisk(x)) + "%"};
  // Stays in place in two cases: the correction text does not parse, or the corrected risk is not
  // finite.
  std::string corrected = "нет данных";
  if (const auto weight = ParseDecimal(correctionText)) {
    const double risk = ApacheRisk(x + *weight);
    if (std::isfinite(risk)) corrected = FloatToFixed(risk) + "%";
  }
  result.resultTexts.push_back(prefix + corrected);
  return result;
}

// Both sides rest on the same parsing, risk and formatting helpers, so this compares only how the
// texts are put together. A change inside a helper shows up in the fixed cases above instead.
TEST_F(ApacheTest, SameTextsAsTheFormerCompositionOnRandomEntries) {
  const std::string weights[] = {"",     "-2,108", "0",   "abc",    "1e308", "-1e308",
                                 "12,5", "-0,001", "2.5", " -3,1 ", "1e-400"};
  // A fixed seed, with plain remainders instead of library distributions, gives the same entries
  // on each run and platform, so a reported i can be reproduced.
  std::mt19937 random(12);
  const auto lists = tarvolin::ApacheLists();
  for (int i = 0; i < 20000; ++i) {
    Entry entry{};
    for (size_t k = 0; k < entry.size(); ++k) {
      // Mostly rated items, now and then a heading, item 0 or an index off the list.
      const int size = static_cast<int>(lists[k].items.size());
      // The first branch yields -1 to size, where both ends lie off the list and 0 is unrated. The
      // second yields 1 to size - 1. With the 6 age items that is -1 to 6 against 1 to 5.
      entry[k] = random() % 8 == 0 ? static_cast<int>(random() % (size + 2)) - 1
                                   : 1 + static_cast<int>(random() % (size - 1));
    }
    std::string weight = weights[random() % std::size(weights)];
    // Half of the rounds use a random weight from -10 to 10 in steps of 0.001 instead. The cast to
    // int comes before the subtraction, which would otherwise wrap around in unsigned arithmetic.
    if (random() % 2 == 0)
      weight = tarvolin::FloatToGeneral((static_cast<int>(random() % 20001) - 10000) / 1000.0);
    const auto now = tarvolin::ScoreApache(entry, weight);
    const auto before = formerScoreApache(entry, weight);
    // ASSERT stops at the first difference instead of reporting thousands of rounds.
    ASSERT_EQ(now.pointsTexts, before.pointsTexts) << i;
    ASSERT_EQ(now.resultTexts, before.resultTexts) << i << " weight " << weight;
  }
}

}  // namespace
