// The item tables of APACHE II; many lists score both of their ends.
#include <array>

#include "apache.h"

namespace tarvolin {
namespace {

// The points climb in uneven steps, so an item's position does not give its points: 65 to 74 years
// stands at index 4 and scores 5. Index 0 holds the unrated item, as in the other tables here.
constexpr std::array kAge{
    NotRated(),
    Rate("менее или равен 44 лет", 0),
    Rate("от 45 до 54 лет", 2),
    Rate("от 55 до 64 лет", 3),
    Rate("от 65 до 74 лет", 5),
    Rate("более или равен 75 лет", 6),
};

// Non-operated patients score as elective surgery; only emergency surgery
// scores 5.
constexpr std::array kChronic{
    NotRated(),
    Rate("неоперированные", 2),
    Rate("неотложная операция", 5),
    Rate("плановая операция", 2),
};

// Both ends score 4 and the normal range 0, but the warm side has no 2: 38.5 to 38.9 scores 1 and
// the next range, 39 to 40.9, already 3.
constexpr std::array kTemperature{
    NotRated(),
    Rate("менее 29,9 °С", 4),
    Rate("от 30 до 31,9 °С", 3),
    Rate("от 32 до 33,9 °С", 2),
    Rate("от 34 до 35,9 °С", 1),
    Rate("от 36 до 38,4 °С", 0),
    Rate("от 38,5 до 38,9 °С", 1),
    Rate("от 39 до 40,9 °С", 3),
    Rate("более или равна 41 °С", 4),
};

// The low side goes straight from 2 to 4 while the high side passes through 3, so the two halves
// are not mirror images: index 2 scores 2 and index 5 scores 3.
constexpr std::array kMeanPressure{
    NotRated(),
    Rate("менее или равно 49 мм рт. ст.", 4),
    Rate("от 50 до 69 мм рт. ст.", 2),
    Rate("от 70 до 109 мм рт. ст.", 0),
    Rate("от 110 до 129 мм рт. ст.", 2),
    Rate("от 130 до 159 мм рт. ст.", 3),
    Rate("более или равно 160 мм рт. ст.", 4),
};

constexpr std::array kHeartRate{
    NotRated(),
    Rate("менее или равно 39 уд/мин", 4),
    Rate("от 40 до 54 уд/мин", 3),
    Rate("от 55 до 69 уд/мин", 2),
    Rate("от 70 до 109 уд/мин", 0),
    Rate("от 110 до 139 уд/мин", 2),
    Rate("от 140 до 179 уд/мин", 3),
    Rate("более или равно 180 уд/мин", 4),
};

// 15 minus the Glasgow value the item names.
constexpr std::array kGlasgow{
    NotRated(),           Rate("15 баллов", 0), Rate("14 баллов", 1), Rate("13 баллов", 2),
    Rate("12 баллов", 3), Rate("11 баллов", 4), Rate("10 баллов", 5), Rate("9 баллов", 6),
    Rate("8 баллов", 7),  Rate("7 баллов", 8),  Rate("6 баллов", 9),  Rate("5 баллов", 10),
    Rate("4 балла", 11),  Rate("3 балла", 12),
};

// Sodium runs from high to low, unlike the vital signs above. The order is part of the data, since
// a selection is an index: swapping two rows changes what a given index scores.
constexpr std::array kSodium{
    NotRated(),
    Rate("более или равен 180 ммоль/л", 4),
    Rate("от 160 до 179 ммоль/л", 3),
    Rate("от 155 до 159 ммоль/л", 2),
    Rate("от 150 до 154 ммоль/л", 1),
    Rate("от 130 до 149 ммоль/л", 0),
    Rate("от 120 до 129 ммоль/л", 2),
    Rate("от 111 до 119 ммоль/л", 3),
    Rate("менее или равен 110 ммоль/л", 4),
};

constexpr std::array kPotassium{
    NotRated(),
    Rate("более или равен 7 ммоль/л", 4),
    Rate("от 6 до 6,9 ммоль/л", 3),
    Rate("от 5,5 до 5,9 ммоль/л", 1),
    Rate("от 3,5 до 5,4 ммоль/л", 0),
    Rate("от 3 до 3,4 ммоль/л", 1),
    Rate("от 2,5 до 2,9 ммоль/л", 2),
    Rate("менее 2,5 ммоль/л", 4),
};

// A mild rise scores 1, but a drop has no such step: the range just below normal, 1000 to 2900,
// scores 2 at once.
constexpr std::array kWhiteCells{
    NotRated(),
    Rate("менее 1000 /мл", 4),
    Rate("от 1000 до 2900 /мл", 2),
    Rate("от 3000 до 14 900 /мл", 0),
    Rate("от 15 000 до 19 900 /мл", 1),
    Rate("от 20 000 до 39 900 /мл", 2),
    Rate("более или равно 40 000 /мл", 4),
};

constexpr std::array kHaematocrit{
    NotRated(),
    Rate("менее 20%", 4),
    Rate("от 20 до 29,9%", 2),
    Rate("от 30 до 45,9%", 0),
    Rate("от 46 до 49,9%", 1),
    Rate("от 50 до 59,9%", 2),
    Rate("более 60%", 4),
};

// The middle range at index 4 scores 0; slower rates go 1, 2, 4 and faster ones 1, 3, 4.
constexpr std::array kRespiratoryRate{
    NotRated(),
    Rate("менее или равна 5 в мин", 4),
    Rate("от 6 до 9 в мин", 2),
    Rate("от 10 до 11 в мин", 1),
    Rate("от 12 до 24 в мин", 0),
    Rate("от 25 до 34 в мин", 1),
    Rate("от 35 до 49 в мин", 3),
    Rate("более или равна 50 в мин", 4),
};

// The gradient applies from an inspired oxygen fraction of 50%, the arterial
// tension below it.
constexpr std::array kOxygenation{
    NotRated(),
    Heading("FiO2 >= 50% [Градиент (A-a)O2]"),
    Rate("менее 200 мм рт. ст.", 0),
    Rate("от 200 до 349 мм рт. ст.", 2),
    Rate("от 350 до 499 мм рт. ст.", 3),
    Rate("более или равен 500 мм рт. ст.", 4),
    Heading("FiO2 < 50% [PaO2]"),
    Rate("менее 55 мм рт. ст.", 4),
    Rate("от 55 до 60 мм рт. ст.", 3),
    Rate("от 61 до 70 мм рт. ст.", 1),
    Rate("более 70 мм рт. ст.", 0),
};

// Acute renal failure doubles the points of the same ranges.
constexpr std::array kCreatinine{
    NotRated(),
    Heading("у пациентов без ОПН"),
    Rate("менее 54 мкмоль/л", 2),
    Rate("от 54 до 129 мкмоль/л", 0),
    Rate("от 130 до 169 мкмоль/л", 2),
    Rate("от 170 до 304 мкмоль/л", 3),
    Rate("более или равен 305 мкмоль/л", 4),
    Heading("у пациентов с ОПН"),
    Rate("менее 54 мкмоль/л", 4),
    Rate("от 54 до 129 мкмоль/л", 0),
    Rate("от 130 до 169 мкмоль/л", 4),
    Rate("от 170 до 304 мкмоль/л", 6),
    Rate("более или равен 305 мкмоль/л", 8),
};

// Arterial pH and serum bicarbonate are alternatives: one index selects one item, so the two
// cannot both add points. The headings take up positions as well, so the pH range 7.33 to 7.49 is
// index 5 and the matching bicarbonate range, 22 to 31.9, is index 13; both score 0.
constexpr std::array kAcidBase{
    NotRated(),
    Heading("pH артериальной крови"),
    Rate("более или равно 7,7", 4),
    Rate("от 7,6 до 7,69", 3),
    Rate("от 7,5 до 7,59", 1),
    Rate("от 7,33 до 7,49", 0),
    Rate("от 7,25 до 7,32", 2),
    Rate("от 7,15 до 7,24", 3),
    Rate("менее 7,15", 4),
    Heading("HCO3 сыворотки"),
    Rate("более или равен 52 ммоль/л", 4),
    Rate("от 41 до 51,9 ммоль/л", 3),
    Rate("от 32 до 40,9 ммоль/л", 1),
    Rate("от 22 до 31,9 ммоль/л", 0),
    Rate("от 18 до 21,9 ммоль/л", 2),
    Rate("от 15 до 17,9 ммоль/л", 3),
    Rate("менее 15 ммоль/л", 4),
};

// Entry i is paired with index i when a record is built, so reordering here needs the same change
// in whatever supplies the indices. The trailing true marks a grouped list, which makes the record
// put the group's heading in front of the chosen item.
constexpr std::array kLists{
    ScaleList{"Возраст", kAge},
    ScaleList{"Хроническая органная недостаточность", kChronic},
    ScaleList{"Температура", kTemperature},
    ScaleList{"Среднее АД", kMeanPressure},
    ScaleList{"Частота сердечных сокращений", kHeartRate},
    ScaleList{"Шкала ком Глазго", kGlasgow},
    ScaleList{"Натрий сыворотки", kSodium},
    ScaleList{"Калий сыворотки", kPotassium},
    ScaleList{"Лейкоциты", kWhiteCells},
    ScaleList{"Гематокрит", kHaematocrit},
    ScaleList{"Частота дыхания", kRespiratoryRate},
    ScaleList{"Дыхательная система", kOxygenation, true},
    ScaleList{"Креатинин сыворотки", kCreatinine, true},
    ScaleList{"КОС", kAcidBase, true},
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run and the
// caller owns nothing. Scoring and record building both fetch the lists here and so agree on their
// order.
std::span<const ScaleList> ApacheLists() { return kLists; }

}  // namespace tarvolin
