/*
 * Turns three selected list positions into the points texts and one result line of the Glasgow
 * Coma Scale. The tables give the points per item, ScoreGcs has them looked up and added, and
 * GcsBand supplies the stage name for a complete total. The indices must come in the order of
 * kLists: eye, motor, verbal.
 */
#include "gcs.h"

#include <array>

namespace tarvolin {
namespace {

// The best response comes first in all three lists, so points fall as the index rises: here index
// 1 scores 4 and index 4 scores 1. The lowest rating is 1, so a complete total runs from 3 to 15.
constexpr std::array kEye{
    NotRated(),         Rate("самостоятельное", 4), Rate("на речь", 3),
    Rate("на боль", 2), Rate("отсутствует", 1),
};

constexpr std::array kMotor{
    NotRated(),
    Rate("выполняет команды", 6),
    Rate("дифференцированные реакции на боль", 5),
    Rate("недифференцированные  реакции на боль", 4),
    Rate("познотонические сгибательные  реакции на боль", 3),
    Rate("познотонические разгибательные реакции на боль", 2),
    Rate("отсутствует", 1),
};

constexpr std::array kVerbal{
    NotRated(),
    Rate("правильные ответы", 5),
    Rate("спутанность речи", 4),
    Rate("непонятные слова", 3),
    Rate("нечленораздельные звуки", 2),
    Rate("отсутствует", 1),
};

constexpr std::array kLists{
    ScaleList{"Открывание глаз", kEye},
    ScaleList{"Двигательная активность", kMotor},
    ScaleList{"Вербальная активность", kVerbal},
};

// The module's band table: six stages, a total of 4 belongs to none.
constexpr std::array<std::string_view, 6> kGcsBands{
    " (ясное сознание)", " (оглушение)",     " (сопор)",
    " (умеренная кома)", " (глубокая кома)", " (атоническая кома или смерть мозга)",
};

}  // namespace

std::span<const ScaleList> GcsLists() { return kLists; }

std::string_view GcsBand(int total) {
  if (total == 15) return kGcsBands[0];
  if (total >= 13 && total <= 14) return kGcsBands[1];
  if (total >= 9 && total <= 12) return kGcsBands[2];
  if (total >= 6 && total <= 8) return kGcsBands[3];
  if (total == 5) return kGcsBands[4];
  if (total == 3) return kGcsBands[5];
  return {};
}

ScaleResult ScoreGcs(std::span<const int> indices) {
  ListScore score = ScoreLists(kLists, indices);
  ScaleResult result;
  result.pointsTexts = std::move(score.pointsTexts);
  // The band is looked up only for a complete rating: eye 4 and motor 5 without a verbal answer
  // add up to 9, which would read as a stage.
  result.resultTexts.push_back(score.complete
                                   ? ScoreText("Оценка по GCS: ", score.total, GcsBand(score.total))
                                   : std::string("Оценка по GCS: не хвататет данных"));
  return result;
}

}  // namespace tarvolin
