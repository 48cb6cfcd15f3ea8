/*
 * Rates a patient on fifteen lists and converts the point total into a predicted risk of death.
 * ScoreSaps has the points looked up and added; with a full set of ratings it passes the total to
 * SapsRisk, whose logistic formula gives a percentage, and writes score and risk as two lines. An
 * incomplete set ends early with no-data texts, so no risk is worked out from a partial sum.
 */
#include "saps.h"

#include <array>
#include <cmath>
#include <string>

#include "number_format.h"

namespace tarvolin {
namespace {

// Points are never derived from the index: several lists score their ends
// higher than their middle.
constexpr std::array kAdmission{
    NotRated(),
    Rate("неотложная операция", 8),
    Rate("не хирургический профиль", 6),
    Rate("плановая хирургия", 0),
};

constexpr std::array kChronicDisease{
    NotRated(),
    Rate("нет", 0),
    Rate("рак с метастазами", 9),
    Rate("злокачественные гематологические заболевания", 10),
    Rate("СПИД", 17),
};

constexpr std::array kAge{
    NotRated(),
    Rate("менее 40 лет", 0),
    Rate("от 40 до 59 лет", 7),
    Rate("от 60 до 69 лет", 12),
    Rate("от 70 до 74 лет", 15),
    Rate("от 75 до 79 лет", 16),
    Rate("более или равно 80 лет", 18),
};

constexpr std::array kTemperature{
    NotRated(),
    Rate("менее 39 °С", 0),
    Rate("более или равно 39 °С", 3),
};

constexpr std::array kPotassium{
    NotRated(),
    Rate("менее 3 мэкв/л", 3),
    Rate("от 3 до 4,9 мэкв/л", 0),
    Rate("более или равно 5 мэкв/л", 3),
};

// The first rating covers patients without ventilation or CPAP and scores 0; the ratio ranges
// below it apply to the others, and the lowest ratio scores most, 11.
constexpr std::array kRespiration{
    NotRated(),
    Rate("без ИВЛ или CPAP", 0),
    Rate("менее 100 мм рт. ст", 11),
    Rate("от 100 до 199 мм рт. ст.", 9),
    Rate("более или равно 200 мм рт. ст.", 6),
};

constexpr std::array kSystolic{
    NotRated(),
    Rate("менее 70 мм рт. ст.", 13),
    Rate("от 70 до 99 мм рт. ст.", 5),
    Rate("от 100 до 199 мм рт. ст.", 0),
    Rate("более или равно 200 мм рт. ст.", 2),
};

constexpr std::array kHeartRate{
    NotRated(),
    Rate("менее 40 уд/мин", 11),
    Rate("от 40 до 69 уд/мин", 2),
    Rate("от 70 до 119 уд/мин", 0),
    Rate("от 120 до 159 уд/мин", 4),
    Rate("более или равно 160 уд/мин", 7),
};

// This list has the widest spread of the scale, 26 to 0, and runs from the worst state to the
// best, so index 1 is the heaviest item.
constexpr std::array kGlasgow{
    NotRated(),
    Rate("менее 6 баллов", 26),
    Rate("от 6 до 8 баллов", 13),
    Rate("от 9 до 10 баллов", 7),
    Rate("от 11 до 13 баллов", 5),
    Rate("от 14 до 15 баллов", 0),
};

// High values come first here, while the potassium list starts with the low ones. Reordering the
// rows would shift what a passed index scores.
constexpr std::array kSodium{
    NotRated(),
    Rate("более или равно 145 мэкв/л", 1),
    Rate("от 125 до 144 мэкв/л", 0),
    Rate("менее 125 мэкв/л", 5),
};

constexpr std::array kUrine{
    NotRated(),
    Rate("менее 500 мл/сут", 11),
    Rate("от 500 до 999 мл/сут", 4),
    Rate("более 1000 мл/сут", 0),
};

constexpr std::array kUrea{
    NotRated(),
    Rate("менее 10 ммоль/л", 0),
    Rate("от 10 до 29,9 ммоль/л", 6),
    Rate("более или равно 30 ммоль/л", 10),
};

constexpr std::array kWhiteCells{
    NotRated(),
    Rate("менее 1000 /мл", 12),
    Rate("от 1000 до 19 000 /мл", 0),
    Rate("более или равно 20 000 /мл", 3),
};

constexpr std::array kBilirubin{
    NotRated(),
    Rate("менее 68,4 мкмоль/л", 0),
    Rate("от 68,4 до 102,5 мкмоль/л", 4),
    Rate("более 102,6 мкмоль/л", 9),
};

constexpr std::array kBicarbonate{
    NotRated(),
    Rate("менее 15 мэкв/л", 6),
    Rate("от 15 до 19 мэкв/л", 3),
    Rate("более или равно 20 мэкв/л", 0),
};

// The position of a list here decides which index it is scored with. With the highest item chosen
// in all fifteen the total is 163.
constexpr std::array kLists{
    ScaleList{"Причина госпитализации", kAdmission},
    ScaleList{"Сопутствующие заболевания", kChronicDisease},
    ScaleList{"Возраст", kAge},
    ScaleList{"Температура", kTemperature},
    ScaleList{"Калий", kPotassium},
    ScaleList{"Дыхательная система [PaO2/FiO2]", kRespiration},
    ScaleList{"Систолическое АД", kSystolic},
    ScaleList{"Частота сердечных сокращений", kHeartRate},
    ScaleList{"Шкала ком Глазго", kGlasgow},
    ScaleList{"Натрий", kSodium},
    ScaleList{"Диурез", kUrine},
    ScaleList{"Мочевина сыворотки", kUrea},
    ScaleList{"Лейкоциты", kWhiteCells},
    ScaleList{"Билирубин", kBilirubin},
    ScaleList{"HCO3", kBicarbonate},
};

// The SAPS II logistic equation. The base is the stored decimal constant
// raised with pow, not exp: the risks depend on it in the last bits.
constexpr double kIntercept = -7.7631;
// The total enters the logit twice, linearly through this factor and again through its logarithm.
constexpr double kScoreCoefficient = 0.0737;
constexpr double kLogCoefficient = 0.9971;
constexpr double kBase = 2.718281828459045;
constexpr double kPercent = 100;

}  // namespace

std::span<const ScaleList> SapsLists() { return kLists; }

// The added 1.0 keeps the logarithm defined for a total of 0 and makes the sum a double. A total
// of 29 gives 0.9971 ln 30 + 2.1373 - 7.7631, about -2.234; e to that power is about 0.107, and
// 10.7 / 1.107 is a risk of about 9.7 per cent. The total must not be negative: at -1 the
// logarithm is infinite and below that undefined.
double SapsRisk(int total) {
  const double logit =
      kLogCoefficient * std::log(total + 1.0) + (kScoreCoefficient * total + kIntercept);
  const double p = std::pow(kBase, logit);
  return (p * kPercent) / (p + 1);
}

ScaleResult ScoreSaps(std::span<const int> indices) {
  ListScore score = ScoreLists(kLists, indices);
  ScaleResult result;
  result.pointsTexts = std::move(score.pointsTexts);
  if (!score.complete) {
    result.resultTexts = ResultTexts("Оценка по SAPS II: нет данных", "Риск смерти: нет данных");
    return result;
  }
  result.resultTexts =
      ResultTexts(ScoreText("Оценка по SAPS II: ", score.total),
                  JoinTexts({"Риск смерти: ", FloatToFixed(SapsRisk(score.total)), " %"}));
  return result;
}

}  // namespace tarvolin
