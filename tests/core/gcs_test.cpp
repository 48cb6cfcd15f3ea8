/*
 * Checks the texts that ScoreGcs builds from three list positions, given in the order e, m, v.
 * Positions count from 1 with the best answer first, and 0 means nothing chosen, so a higher
 * position gives fewer points. The worked table fixes the full result strings, the exhaustive loop
 * checks the arithmetic for all complete entries, and the remaining tests cover entries that are
 * incomplete or out of range.
 */
#include "gcs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct Case {
  std::array<int, 3> emv;
  const char* result;
};

// The totals are 18 minus the three positions, so {4, 2, 4} gives 8. The word after the number
// changes too: "балла" for 3 and 4, "баллов" from 5 up.
const Case kCases[] = {
    {{1, 1, 1}, "Оценка по GCS: 15 баллов (ясное сознание)"},
    {{2, 1, 1}, "Оценка по GCS: 14 баллов (оглушение)"},
    {{1, 1, 3}, "Оценка по GCS: 13 баллов (оглушение)"},
    {{2, 2, 2}, "Оценка по GCS: 12 баллов (сопор)"},
    {{3, 3, 3}, "Оценка по GCS: 9 баллов (сопор)"},
    {{4, 2, 4}, "Оценка по GCS: 8 баллов (умеренная кома)"},
    {{3, 4, 4}, "Оценка по GCS: 7 баллов (умеренная кома)"},
    {{4, 4, 4}, "Оценка по GCS: 6 баллов (умеренная кома)"},
    {{4, 5, 4}, "Оценка по GCS: 5 баллов (глубокая кома)"},
    {{4, 6, 4}, "Оценка по GCS: 4 балла"},
    {{4, 6, 5}, "Оценка по GCS: 3 балла (атоническая кома или смерть мозга)"},
    {{1, 1, 0}, "Оценка по GCS: не хвататет данных"},
    {{0, 0, 0}, "Оценка по GCS: не хвататет данных"},
};

TEST(ScoreGcs, ResultTextForWorkedEntriesAndEveryBandEdge) {
  for (const Case& c : kCases) {
    const auto r = tarvolin::ScoreGcs(c.emv);
    // Has to be an ASSERT, since the next line indexes the first element.
    ASSERT_EQ(r.resultTexts.size(), 1u);
    EXPECT_EQ(r.resultTexts[0], c.result) << c.emv[0] << c.emv[1] << c.emv[2];
  }
}

TEST(ScoreGcs, PointsPanelsAreWrittenAlsoForAnIncompleteEntry) {
  const std::array<int, 3> partial{1, 0, 5};
  const auto r = tarvolin::ScoreGcs(partial);
  // The middle entry is missing, yet the other two still get their points: 5 - 1 = 4 and 6 - 5 =
  // 1.
  EXPECT_EQ(r.pointsTexts, (std::vector<std::string>{"4", "-", "1"}));
}

TEST(ScoreGcs, EveryCompleteEntryMatchesTheSubtractionRule) {
  for (int e = 1; e <= 4; ++e)
    for (int m = 1; m <= 6; ++m)
      for (int v = 1; v <= 5; ++v) {
        const std::array<int, 3> idx{e, m, v};
        const auto r = tarvolin::ScoreGcs(idx);
        EXPECT_EQ(r.pointsTexts[0], std::to_string(5 - e));
        EXPECT_EQ(r.pointsTexts[1], std::to_string(7 - m));
        EXPECT_EQ(r.pointsTexts[2], std::to_string(6 - v));
        const int total = 18 - e - m - v;
        // rfind with position 0 matches only at the start, which makes this a prefix test. The
        // space ends the number, and the wording after it is left to kCases.
        EXPECT_EQ(r.resultTexts[0].rfind("Оценка по GCS: " + std::to_string(total) + " ", 0), 0u);
      }
}

TEST(ScoreGcs, IndexOutsideTheListCountsAsNotRated) {
  // Both ends are covered: 9 is past the four choices of the first list and -1 lies below zero.
  const std::array<int, 3> bad{9, -1, 1};
  const auto r = tarvolin::ScoreGcs(bad);
  EXPECT_EQ(r.pointsTexts[0], "-");
  EXPECT_EQ(r.pointsTexts[1], "-");
  EXPECT_EQ(r.resultTexts[0], "Оценка по GCS: не хвататет данных");
}

}  // namespace
