/*
 * Holds the SOFA answer tables and scores a selection against them. An index picks an item by its
 * position, so the order of the items is the order in which a page has to offer them. ScoreSofa
 * passes the tables to ScoreLists and words the total, which lies between 0 and 24 because each of
 * the six lists gives at most 4 points.
 */
#include "sofa.h"

#include <array>
#include <string>

namespace tarvolin {
namespace {

constexpr std::array kRespiratory{
    NotRated(),
    Rate("более 400 мм рт. ст.", 0),
    Rate("от 300 до 399 мм рт. ст. +/- респираторная поддержка", 1),
    Rate("от 200 до 299 мм рт. ст. +/- респираторная поддержка", 2),
    Rate("от 100 до 199 мм рт. ст. и респираторная поддержка", 3),
    Rate("менее 100 мм рт. ст. и респираторная поддержка", 4),
};

// Not ordered by points: each drug has its own dose steps.
constexpr std::array kCardiovascular{
    NotRated(),
    Rate("среднее АД более или равно 70 мм рт. ст.", 0),
    Rate("среднее АД менее 70 мм рт. ст. без инотропной поддержки", 1),
    Rate("добутамин в любой дозировке", 2),
    Rate("дофамин менее или равен 5 мкг/кг/мин", 2),
    Rate("дофамин от 6 до 15 мкг/кг/мин", 3),
    Rate("дофамин более 15 мкг/кг/мин", 4),
    Rate("адреналин менее или равен 0,1 мкг/кг/мин", 3),
    Rate("адреналин более 0,1 мкг/кг/мин", 4),
    Rate("норадреналин менее или равен 0,1 мкг/кг/мин", 3),
    Rate("норадреналин более 0,1 мкг/кг/мин", 4),
};

// Creatinine steps first, then the two daily-urine alternatives.
constexpr std::array kKidneys{
    NotRated(),
    Rate("креатинин сыворотки менее 110", 0),
    Rate("креатинин сыворотки от 110 до 170", 1),
    Rate("креатинин сыворотки от 171 до 299", 2),
    Rate("креатинин сыворотки от 300 до 440", 3),
    Rate("креатинин сыворотки более 440", 4),
    Rate("диурез за сутки от 200 до 499", 3),
    Rate("диурез за сутки менее 200", 4),
};

// Points equal the index minus one here: index 3, "от 50 000 до 99 999", gives 2. The
// cardiovascular and kidney lists break that pattern, so points are read from the item and not
// computed from the index.
constexpr std::array kCoagulation{
    NotRated(),
    Rate("более 150 000", 0),
    Rate("от 100 000 до 149 999", 1),
    Rate("от 50 000 до 99 999", 2),
    Rate("от 20 000 до 49 999", 3),
    Rate("менее 20 000", 4),
};

constexpr std::array kLiver{
    NotRated(),
    Rate("менее 20", 0),
    Rate("от 20 до 32", 1),
    Rate("от 33 до 101", 2),
    Rate("от 102 до 204", 3),
    Rate("более 204", 4),
};

// The numbers in these texts are Glasgow points, not SOFA points: picking "от 13 до 14 баллов"
// adds 1 to the total.
constexpr std::array kNervous{
    NotRated(),
    Rate("15 баллов", 0),
    Rate("от 13 до 14 баллов", 1),
    Rate("от 10 до 12 баллов", 2),
    Rate("от 6 до 9 баллов", 3),
    Rate("менее 6 баллов", 4),
};

// A list's place here is its place in indices and in pointsTexts, so a reorder changes which organ
// an index refers to. The spans point at the static arrays above and stay valid for the whole run.
constexpr std::array kLists{
    ScaleList{"Дыхательная система [PaO2/FiO2]", kRespiratory},
    ScaleList{"Сердечно-сосудистая система", kCardiovascular},
    ScaleList{"Почки [креатинин в мкмоль/л или диурез в мл]", kKidneys},
    ScaleList{"Коагуляция [тромбоциты в мл]", kCoagulation},
    ScaleList{"Печень [билирубин в мкмоль/л]", kLiver},
    ScaleList{"Нервная система [шкала ком Глазго]", kNervous},
};

}  // namespace

std::span<const ScaleList> SofaLists() { return kLists; }

ScaleResult ScoreSofa(std::span<const int> indices) {
  ListScore score = ScoreLists(kLists, indices);
  ScaleResult result;
  result.pointsTexts = std::move(score.pointsTexts);
  // Indices {2, 3, 1, 1, 1, 1} give 1 + 2 + 0 + 0 + 0 + 0 = 3. With a list unrated the partial
  // total is withheld.
  result.resultTexts.push_back(score.complete ? ScoreText("Оценка по SOFA: ", score.total)
                                              : std::string("Оценка по SOFA: не хвататет данных"));
  return result;
}

}  // namespace tarvolin
