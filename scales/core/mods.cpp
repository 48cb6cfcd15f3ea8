/*
 * Scores six organ systems from 0 to 4 and turns the sum into mortality and length-of-stay texts.
 * ScoreMods has the points of the selected items added, ModsBand finds the row of kBands that
 * holds the total, and the row's three texts follow the score in the result. An incomplete rating
 * takes the same path as a total without a band and yields the fixed no-data lines.
 */
#include "mods.h"

#include <array>
#include <string>

namespace tarvolin {
namespace {

// A higher ratio is better, so the ranges run downward while the points rise. In all six lists an
// item scores its index minus one: 151 to 225 is index 3 and scores 2.
constexpr std::array kRespiratory{
    NotRated(),
    Rate("более 300 мм рт. ст.", 0),
    Rate("от 226 до 300 мм рт. ст.", 1),
    Rate("от 151 до 225 мм рт. ст.", 2),
    Rate("от 76 до 150 мм рт. ст.", 3),
    Rate("менее или равно 75 мм рт. ст.", 4),
};

constexpr std::array kCardiovascular{
    NotRated(),
    Rate("менее или равно 10", 0),
    Rate("от 10,1 до 15", 1),
    Rate("от 15,1 до 20", 2),
    Rate("от 20,1 до 30", 3),
    Rate("более 30", 4),
};

constexpr std::array kKidneys{
    NotRated(),
    Rate("менее или равен 100", 0),
    Rate("от 101 до 200", 1),
    Rate("от 201 до 350", 2),
    Rate("от 351 до 500", 3),
    Rate("более 500", 4),
};

constexpr std::array kHaematology{
    NotRated(),
    Rate("более 120 000", 0),
    Rate("от 81 000 до 120 000", 1),
    Rate("от 51 000 до 80 000", 2),
    Rate("от 21 000 до 50 000", 3),
    Rate("менее или равно 20 000", 4),
};

constexpr std::array kLiver{
    NotRated(),
    Rate("менее или равно 20", 0),
    Rate("от 21 до 60", 1),
    Rate("от 61 до 120", 2),
    Rate("от 121 до 240", 3),
    Rate("более 240", 4),
};

constexpr std::array kNervous{
    NotRated(),
    Rate("15 баллов", 0),
    Rate("от 13 до 14 баллов", 1),
    Rate("от 10 до 12 баллов", 2),
    Rate("от 7 до 9 баллов", 3),
    Rate("менее или равно 6 баллам", 4),
};

constexpr std::array kLists{
    ScaleList{"Дыхательная система [PaO2/FiO2]", kRespiratory},
    ScaleList{"Сердечно-сосудистая система [ЧСС скоррект.]", kCardiovascular},
    ScaleList{"Почки [креатинин в мкмоль/л]", kKidneys},
    ScaleList{"Гематологическая [тромбоциты в мл]", kHaematology},
    ScaleList{"Печень [билирубин в мкмоль/л]", kLiver},
    ScaleList{"Нервная система [шкала ком Глазго]", kNervous},
};

struct Band {
  int lowest;
  int highest;
  ModsOutcome outcome;
};

// The bands join without gaps and cover 0 to 24, the most that six lists of 4 points can give, so
// a complete total finds one row. A change of points in a list must keep that match.
constexpr std::array<Band, 7> kBands{{
    {0,
     0,
     {"ОРИТ смертность: 0%", "Госпитальная смертность: 0%", "ОРИТ длительность нахождения: 2 дня"}},
    {1,
     4,
     {"ОРИТ смертность: 1 - 2%", "Госпитальная смертность: 7%",
      "ОРИТ длительность нахождения: 3 дня"}},
    {5,
     8,
     {"ОРИТ смертность: 3 - 5%", "Госпитальная смертность: 16%",
      "ОРИТ длительность нахождения: 6 дней"}},
    {9,
     12,
     {"ОРИТ смертность: 25%", "Госпитальная смертность: 50%",
      "ОРИТ длительность нахождения: 10 дней"}},
    {13,
     16,
     {"ОРИТ смертность: 50%", "Госпитальная смертность: 70%",
      "ОРИТ длительность нахождения: 17 дней"}},
    {17,
     20,
     {"ОРИТ смертность: 75%", "Госпитальная смертность: 82%",
      "ОРИТ длительность нахождения: 21 день"}},
    {21,
     24,
     {"ОРИТ смертность: 100%", "Госпитальная смертность: 100%", "ОРИТ длительность нахождения: -"}},
}};

// The lines stand in the order of the scored result: score, ICU mortality, hospital mortality, ICU
// stay.
constexpr std::array<std::string_view, 4> kNoData{
    "Оценка по MODS II: не хвататет данных",
    "ОРИТ смертность: нет данных",
    "Госпитальная смертность: нет данных",
    "ОРИТ длительность нахождения: нет данных",
};

}  // namespace

std::span<const ScaleList> ModsLists() { return kLists; }

// Both limits are inclusive: a total of 10 falls in the row 9 to 12 and gives 25% and 50%
// mortality. The outcome is returned as a copy whose views point at string literals, so it stays
// valid.
std::optional<ModsOutcome> ModsBand(int total) {
  for (const Band& band : kBands) {
    if (total >= band.lowest && total <= band.highest) return band.outcome;
  }
  return std::nullopt;
}

ScaleResult ScoreMods(std::span<const int> indices) {
  ListScore score = ScoreLists(kLists, indices);
  ScaleResult result;
  // Only the texts are moved out of score; its complete flag and total are still read below.
  result.pointsTexts = std::move(score.pointsTexts);
  const auto band = score.complete ? ModsBand(score.total) : std::nullopt;
  if (!band) {
    result.resultTexts.assign(kNoData.begin(), kNoData.end());
    return result;
  }
  result.resultTexts = ResultTexts(ScoreText("Оценка по MODS II: ", score.total),
                                   band->icuMortality, band->hospitalMortality, band->icuStay);
  return result;
}

}  // namespace tarvolin
