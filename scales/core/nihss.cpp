/*
 * Adds up fifteen neurological ratings and names the severity band of the sum. ScoreNihss matches
 * the indices to kLists by position, takes over the points texts and writes one result line;
 * NihssBand supplies the words that follow a complete total. Without a full set of ratings the
 * line says that there is no data and no band is sought.
 */
#include "nihss.h"

#include <array>
#include <string>

namespace tarvolin {
namespace {

// Every list scores its index minus one.
constexpr std::array kConsciousness{
    NotRated(), Rate("не изменено", 0), Rate("оглушение", 1), Rate("сопор", 2), Rate("кома", 3),
};

constexpr std::array kQuestions{
    NotRated(),
    Rate("правильно отвечает на 2 вопроса", 0),
    Rate("правильно отвечает на 1 вопрос", 1),
    Rate("не отвечает", 2),
};

constexpr std::array kCommands{
    NotRated(),
    Rate("правильно выполняет 2 команды", 0),
    Rate("правильно выполняет 1 команду", 1),
    Rate("не выполняет ни одной команды", 2),
};

constexpr std::array kGaze{
    NotRated(),
    Rate("взгляд нормальный", 0),
    Rate("частичный парез взгляда", 1),
    Rate("полный парез взгляда", 2),
};

constexpr std::array kVisualFields{
    NotRated(),
    Rate("сохранены", 0),
    Rate("частичная гемианопсия", 1),
    Rate("полная гемианопсия", 2),
    Rate("билатеральная гемианопсия", 3),
};

constexpr std::array kFacialPalsy{
    NotRated(), Rate("отсутствует", 0), Rate("лёгкий", 1), Rate("частичный", 2), Rate("полный", 3),
};

// One table serves both arms, so an edit here changes the left and the right list together. It
// rates up to 4, the highest step in this scale, as the leg table does.
constexpr std::array kArm{
    NotRated(),
    Rate("пареза нет", 0),
    Rate("опускается медленно, за 5 с", 1),
    Rate("быстро падает, менее чем за 5 с", 2),
    Rate("не может преодолеть силу притяжения", 3),
    Rate("движений в руке нет", 4),
};

constexpr std::array kLeg{
    NotRated(),
    Rate("пареза нет", 0),
    Rate("опускается медленно, за 5 с", 1),
    Rate("быстро падает, менее чем за 5 с", 2),
    Rate("не может преодолеть силу притяжения", 3),
    Rate("движений в ноге нет", 4),
};

constexpr std::array kSensation{
    NotRated(),
    Rate("не нарушена", 0),
    Rate("гипостезия", 1),
    Rate("анестезия", 2),
};

constexpr std::array kAtaxia{
    NotRated(),
    Rate("нет", 0),
    Rate("в руке или ноге", 1),
    Rate("в руке и ноге", 2),
};

constexpr std::array kSpeech{
    NotRated(),
    Rate("нормальная", 0),
    Rate("лёгкая афазия", 1),
    Rate("выраженная афазия", 2),
    Rate("тотальная афазия", 3),
};

constexpr std::array kDysarthria{
    NotRated(),
    Rate("нет", 0),
    Rate("умеренная", 1),
    Rate("выраженная", 2),
};

constexpr std::array kInattention{
    NotRated(),
    Rate("нет", 0),
    Rate("легкая степень", 1),
    Rate("тяжелая степень", 2),
};

// The arm and leg tables appear twice, yet the entries are rated apart: left arm at index 5 and
// right arm at index 1 give 4 and 0. The highest total is 42: four limb lists of 4, four lists of
// 3 and seven of 2.
constexpr std::array kLists{
    ScaleList{"Уровень сознания", kConsciousness},
    ScaleList{"Ответы на вопросы", kQuestions},
    ScaleList{"Реакция на команды", kCommands},
    ScaleList{"Парез взгляда", kGaze},
    ScaleList{"Поля зрения", kVisualFields},
    ScaleList{"Парез мимческий мускулатуры", kFacialPalsy},
    ScaleList{"Моторика левой руки", kArm},
    ScaleList{"Моторика правой руки", kArm},
    ScaleList{"Моторика левой ноги", kLeg},
    ScaleList{"Моторика правой ноги", kLeg},
    ScaleList{"Чувствительность", kSensation},
    ScaleList{"Атаксия", kAtaxia},
    ScaleList{"Речь", kSpeech},
    ScaleList{"Дизартрия", kDysarthria},
    ScaleList{"Невнимательность", kInattention},
};

struct Band {
  int lowest;
  int highest;
  std::string_view text;
};

// The rows join up from 0 to 42, the range a complete rating can reach, so none of those totals is
// left without text. Changed points in a list may need new limits here.
constexpr std::array<Band, 6> kBands{{
    {0, 2, " (состояние удовлетворительное)"},
    {3, 8, " (неврологические нарушения легкой степени тяжести)"},
    {9, 12, " (неврологические нарушения средней степени тяжести)"},
    {13, 15, " (тяжелые неврологические нарушения)"},
    {16, 33, " (неврологические нарушения крайней степени тяжести)"},
    {34, 42, " (кома)"},
}};

}  // namespace

std::span<const ScaleList> NihssLists() { return kLists; }

// Both limits count: 15 is still in the row 13 to 15, and 16 starts the next. A total outside the
// table gives an empty view.
std::string_view NihssBand(int total) {
  for (const Band& band : kBands) {
    if (total >= band.lowest && total <= band.highest) return band.text;
  }
  return {};
}

ScaleResult ScoreNihss(std::span<const int> indices) {
  ListScore score = ScoreLists(kLists, indices);
  ScaleResult result;
  result.pointsTexts = std::move(score.pointsTexts);
  result.resultTexts.push_back(
      score.complete ? ScoreText("Оценка по NIHSS: ", score.total, NihssBand(score.total))
                     : std::string("Оценка по NIHSS: нет данных"));
  return result;
}

}  // namespace tarvolin
