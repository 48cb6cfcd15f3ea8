/*
 * Checks SOFA scoring and the six answer lists behind it. An entry holds one index per list, 0
 * meaning not rated; ScoreSofa looks up the points of each answer and returns one points text per
 * list and a single result line. The total needs all six answers, but the points texts do not. The
 * list tests pin points, captions and wording by position, so reordering answers in a list means
 * updating the indices used here.
 */
#include "sofa.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Entry = std::array<int, 6>;

// One index per list, in the order of SofaLists, and the whole result line expected for them.
// Example: {3, 7, 6, 2, 1, 1} scores 2 + 3 + 3 + 1 + 0 + 0 = 9.
struct ResultCase {
  Entry indices;
  const char* result;
};

// Rows 1, 4, 5 and 6 score index - 1; rows 2 and 3 follow their own tables.
const ResultCase kResultCases[] = {
    {{1, 1, 1, 1, 1, 1}, "Оценка по SOFA: 0 баллов"},
    {{2, 1, 1, 1, 1, 1}, "Оценка по SOFA: 1 балл"},
    {{1, 3, 1, 1, 1, 1}, "Оценка по SOFA: 2 балла"},
    {{1, 1, 1, 1, 2, 5}, "Оценка по SOFA: 5 баллов"},
    {{2, 2, 2, 2, 2, 3}, "Оценка по SOFA: 7 баллов"},
    {{5, 5, 4, 1, 1, 1}, "Оценка по SOFA: 10 баллов"},
    {{5, 6, 2, 2, 1, 1}, "Оценка по SOFA: 10 баллов"},
    {{3, 7, 6, 2, 1, 1}, "Оценка по SOFA: 9 баллов"},
    {{4, 9, 7, 1, 1, 1}, "Оценка по SOFA: 10 баллов"},
    {{5, 10, 5, 1, 1, 2}, "Оценка по SOFA: 13 баллов"},
    {{2, 4, 3, 2, 3, 4}, "Оценка по SOFA: 11 баллов"},
    {{5, 10, 7, 5, 5, 1}, "Оценка по SOFA: 20 баллов"},
    {{5, 10, 7, 5, 5, 2}, "Оценка по SOFA: 21 балл"},
    {{5, 8, 5, 5, 5, 3}, "Оценка по SOFA: 22 балла"},
    {{5, 6, 7, 5, 5, 5}, "Оценка по SOFA: 24 балла"},
    {{5, 10, 5, 5, 5, 5}, "Оценка по SOFA: 24 балла"},
    {{0, 0, 0, 0, 0, 0}, "Оценка по SOFA: не хвататет данных"},
    {{5, 10, 7, 5, 5, 0}, "Оценка по SOFA: не хвататет данных"},
    {{0, 1, 1, 1, 1, 1}, "Оценка по SOFA: не хвататет данных"},
    {{1, 1, 1, 0, 1, 1}, "Оценка по SOFA: не хвататет данных"},
};

// The totals also exercise the Russian plural: 1 and 21 take "балл", 2, 22 and 24 take "балла", 0,
// 5, 11 and 20 take "баллов". So 11 must not be treated like 21. One unrated list is enough to
// replace the total, even when the other five are at their maximum.
TEST(ScoreSofa, ResultTextForFullAndPartialEntries) {
  for (const ResultCase& c : kResultCases) {
    const auto r = tarvolin::ScoreSofa(c.indices);
    // Must be fatal, since the next check reads element 0.
    ASSERT_EQ(r.resultTexts.size(), 1u);
    EXPECT_EQ(r.resultTexts[0], c.result) << c.indices[0] << c.indices[1] << c.indices[2]
                                          << c.indices[3] << c.indices[4] << c.indices[5];
  }
}

TEST(ScoreSofa, PointsPanelsAreWrittenAlsoForAnIncompleteEntry) {
  const Entry fiveRated{2, 8, 6, 0, 4, 5};  // coagulation not rated
  const auto r = tarvolin::ScoreSofa(fiveRated);
  // Index 8 in the cardiovascular list gives 4 and index 6 in the kidney list gives 3, so neither
  // is the index minus one. The unrated list shows a dash, which keeps it distinct from an answer
  // worth 0 points.
  EXPECT_EQ(r.pointsTexts, (std::vector<std::string>{"1", "4", "3", "-", "3", "4"}));
  EXPECT_EQ(r.resultTexts[0], "Оценка по SOFA: не хвататет данных");
}

TEST(ScoreSofa, FreshPageShowsDashesEverywhere) {
  // Entry{} sets every index to 0, that is, nothing rated.
  const auto r = tarvolin::ScoreSofa(Entry{});
  EXPECT_EQ(r.pointsTexts, std::vector<std::string>(6, "-"));
}

// The two lists whose points are not the index minus one.
TEST(SofaLists, CardiovascularAndKidneyPointsFollowTheirTables) {
  const auto lists = tarvolin::SofaLists();
  ASSERT_EQ(lists.size(), 6u);
  // Points rise and fall along the list, because several answers can earn the same score: indices
  // 6, 8 and 10 all give 4, while 7 and 9 give 3. A formula on the index cannot replace this
  // table.
  const std::vector<int> cardio{0, 1, 2, 2, 3, 4, 3, 4, 3, 4};
  // Two runs in one list: indices 1 to 5 give 0 to 4, then 6 and 7 give 3 and 4 again.
  const std::vector<int> kidneys{0, 1, 2, 3, 4, 3, 4};
  ASSERT_EQ(lists[1].items.size(), cardio.size() + 1);
  ASSERT_EQ(lists[2].items.size(), kidneys.size() + 1);
  for (size_t i = 0; i < cardio.size(); ++i) {
    EXPECT_EQ(lists[1].items[i + 1].points, cardio[i]) << "cardiovascular " << i + 1;
  }
  for (size_t i = 0; i < kidneys.size(); ++i) {
    EXPECT_EQ(lists[2].items[i + 1].points, kidneys[i]) << "kidneys " << i + 1;
  }
  // Through the scoring too: one row changes, the others stay at 0 points.
  for (size_t i = 0; i < cardio.size(); ++i) {
    // The shift by one skips the unrated choice at index 0, so cardio[0] belongs to index 1.
    const Entry e{1, static_cast<int>(i + 1), 1, 1, 1, 1};
    EXPECT_EQ(tarvolin::ScoreSofa(e).pointsTexts[1], std::to_string(cardio[i]));
  }
  for (size_t i = 0; i < kidneys.size(); ++i) {
    const Entry e{1, 1, static_cast<int>(i + 1), 1, 1, 1};
    EXPECT_EQ(tarvolin::ScoreSofa(e).pointsTexts[2], std::to_string(kidneys[i]));
  }
}

TEST(SofaLists, OtherListsScoreTheirIndexMinusOne) {
  const auto lists = tarvolin::SofaLists();
  for (size_t l : {0u, 3u, 4u, 5u}) {
    // The unrated choice and five answers worth 0 to 4; fatal because the loop below reads up to
    // items[5].
    ASSERT_EQ(lists[l].items.size(), 6u) << l;
    EXPECT_EQ(lists[l].items[0].kind, tarvolin::ItemKind::NotRated);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(lists[l].items[i].points, i - 1) << l << ":" << i;
  }
}

// Both positions count from 0, and item 0 is the unrated choice, so an item number here equals the
// index an Entry would hold.
struct TextCase {
  size_t list;
  size_t item;
  const char* text;
};

const TextCase kTexts[] = {
    {0, 0, "нет оценки"},
    {0, 2, "от 300 до 399 мм рт. ст. +/- респираторная поддержка"},
    {0, 5, "менее 100 мм рт. ст. и респираторная поддержка"},
    {1, 6, "дофамин более 15 мкг/кг/мин"},
    {1, 7, "адреналин менее или равен 0,1 мкг/кг/мин"},
    {1, 10, "норадреналин более 0,1 мкг/кг/мин"},
    // Renal: 0 points below 110 µmol/l (1.2 mg/dl), 1 point from 110 to 170.
    {2, 1, "креатинин сыворотки менее 110"},
    {2, 2, "креатинин сыворотки от 110 до 170"},
    {2, 3, "креатинин сыворотки от 171 до 299"},
    {2, 6, "диурез за сутки от 200 до 499"},
    {2, 7, "диурез за сутки менее 200"},
    {3, 1, "более 150 000"},
    {4, 5, "более 204"},
    {5, 5, "менее 6 баллов"},
};

TEST(SofaLists, CaptionsAndItemTexts) {
  const auto lists = tarvolin::SofaLists();
  // In list order, which is also the order of the indices in an Entry: position 1 is
  // cardiovascular, position 2 kidneys.
  const char* captions[] = {
      "Дыхательная система [PaO2/FiO2]",
      "Сердечно-сосудистая система",
      "Почки [креатинин в мкмоль/л или диурез в мл]",
      "Коагуляция [тромбоциты в мл]",
      "Печень [билирубин в мкмоль/л]",
      "Нервная система [шкала ком Глазго]",
  };
  for (size_t l = 0; l < 6; ++l) {
    EXPECT_EQ(lists[l].caption, captions[l]);
    EXPECT_FALSE(lists[l].grouped);
  }
  for (const TextCase& c : kTexts) EXPECT_EQ(lists[c.list].items[c.item].text, c.text);
}

TEST(SofaLists, RenalCutPointsAsPublished) {
  const auto& renal = tarvolin::SofaLists()[2].items;
  EXPECT_EQ(renal[1].points, 0);
  EXPECT_EQ(renal[2].points, 1);
  // A creatinine of 105 µmol/l scores 0, as in the publication.
  const int indices[] = {0, 0, 1, 0, 0, 0};
  EXPECT_EQ(tarvolin::ScoreSofa(indices).pointsTexts[2], "0");
}

}  // namespace
