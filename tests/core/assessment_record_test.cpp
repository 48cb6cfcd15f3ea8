// The record of a page equals a small fixture: what goes into the chart is
// exactly what the page showed.
#include "assessment_record.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "acid_base.h"
#include "apache.h"
#include "calculator_records.h"
#include "doses.h"
#include "scale_record.h"
#include "sofa.h"

namespace {

using namespace tarvolin;

// Year, month, day, hour and minute. A fixed time keeps the expected texts repeatable, and the
// minute 5 shows the padding to "05".
constexpr RecordTime kTime{2026, 12, 20, 14, 5};

TEST(AssessmentRecord, ApacheFullyRatedWithCorrection) {
  // These are item indices; the numbers in brackets in the expected text are points. Index 8 of
  // the respiratory list, for example, is a rating of its second group and gives 3. The points add
  // up to 25.
  const std::vector<int> indices = {2, 2, 7, 2, 5, 4, 5, 4, 4, 3, 5, 8, 4, 12};
  const std::string correction = "-2,108";
  const AssessmentRecord r =
      ApacheRecord({"APACHE II", "Acute Physiology And Chronic Health Evaluation",
                    "Шкала оценки острых и хронических функциональных изменений"},
                   indices, correction, ScoreApache(indices, correction), kTime);
  // The whole text is compared in one piece: titles, time, a blank line, one row per input with a
  // tab between label and answer, a blank line, then the result lines as ScoreApache returned
  // them. An item from a grouped list is preceded by its heading, since its own text may occur in
  // both groups.
  EXPECT_EQ(RecordPlainText(r),
            "APACHE II\n"
            "Acute Physiology And Chronic Health Evaluation\n"
            "Шкала оценки острых и хронических функциональных изменений\n"
            "20.12.2026 14:05\n"
            "\n"
            "Возраст:\tот 45 до 54 лет (2)\n"
            "Хроническая органная недостаточность:\tнеотложная операция (5)\n"
            "Температура:\tот 39 до 40,9 °С (3)\n"
            "Среднее АД:\tот 50 до 69 мм рт. ст. (2)\n"
            "Частота сердечных сокращений:\tот 110 до 139 уд/мин (2)\n"
            "Шкала ком Глазго:\t12 баллов (3)\n"
            "Натрий сыворотки:\tот 130 до 149 ммоль/л (0)\n"
            "Калий сыворотки:\tот 3,5 до 5,4 ммоль/л (0)\n"
            "Лейкоциты:\tот 15 000 до 19 900 /мл (1)\n"
            "Гематокрит:\tот 30 до 45,9% (0)\n"
            "Частота дыхания:\tот 25 до 34 в мин (1)\n"
            "Дыхательная система:\tFiO2 < 50% [PaO2], от 55 до 60 мм рт. ст. (3)\n"
            "Креатинин сыворотки:\tу пациентов без ОПН, от 130 до 169 мкмоль/л (2)\n"
            "КОС:\tHCO3 сыворотки, от 32 до 40,9 ммоль/л (1)\n"
            "Корректировка (значение коэффициента):\t-2,108\n"
            "\n"
            "Оценка по APACHE II: 25 баллов\n"
            "Риск смерти: 53,32%\n"
            "Риск смерти (скорректированный): 12,19%\n");
  // The short title and the time form the name. Spaces become underscores and the colon of the
  // time becomes a hyphen.
  EXPECT_EQ(RecordFileName(r), "APACHE_II_2026-12-20_14-05.pdf");
}

TEST(AssessmentRecord, SofaPartlyRatedShowsTheUnratedItems) {
  // The zeros leave the second and fifth inputs unrated. Their rows must stay in the record with
  // "нет оценки", so that a reader can see why the score is missing.
  const std::vector<int> indices = {3, 0, 6, 1, 0, 2};
  const AssessmentRecord r =
      ScaleRecord({"SOFA", "Sepsis-related Organ Failure Assessments Score",
                   "Шкала оценки органной недостаточности, связанной с сепсисом"},
                  SofaLists(), indices, ScoreSofa(indices), kTime);
  EXPECT_EQ(RecordPlainText(r),
            "SOFA\n"
            "Sepsis-related Organ Failure Assessments Score\n"
            "Шкала оценки органной недостаточности, связанной с сепсисом\n"
            "20.12.2026 14:05\n"
            "\n"
            "Дыхательная система [PaO2/FiO2]:\tот 200 до 299 мм рт. ст. +/- респираторная "
            "поддержка (2)\n"
            "Сердечно-сосудистая система:\tнет оценки\n"
            "Почки [креатинин в мкмоль/л или диурез в мл]:\tдиурез за сутки от 200 до 499 (3)\n"
            "Коагуляция [тромбоциты в мл]:\tболее 150 000 (0)\n"
            "Печень [билирубин в мкмоль/л]:\tнет оценки\n"
            "Нервная система [шкала ком Глазго]:\tот 13 до 14 баллов (1)\n"
            "\n"
            "Оценка по SOFA: не хвататет данных\n");
}

TEST(AssessmentRecord, ApacheHeadingReadsNotRated) {
  // Index 6 of the twelfth input is a group heading, not an answer.
  std::vector<int> indices = {2, 2, 7, 2, 5, 4, 5, 4, 4, 3, 5, 6, 4, 12};
  const AssessmentRecord r =
      ApacheRecord({"APACHE II", "", ""}, indices, "0", ScoreApache(indices, "0"), kTime);
  // Fourteen inputs and one row for the correction.
  ASSERT_EQ(r.inputs.size(), 15u);
  // The heading's text is kept, with the "not rated" words where the points would stand.
  EXPECT_EQ(r.inputs[11].answer, "FiO2 < 50% [PaO2] (нет оценки)");
  EXPECT_EQ(r.results.at(0), "Оценка по APACHE II: нет данных");
}

TEST(AssessmentRecord, DosesLyophilisateRateFromDose) {
  // The expected numbers follow from these: 1000 mg in 20 ml is 50 mg/ml, and with 10 ml more it
  // is 33,33 mg/ml in 30 ml. A dose of 5 mkg/kg/min for 70 kg is 350 mkg/min or 21 mg/h, hence
  // 0,63 ml/h. The 30 ml then last 47.6 hours, written as 01d, 23h : 37m.
  DosesInputs in;
  in.stock = StockSource::Lyophilisate;
  in.mode = InfusionMode::RateFromDose;
  in.calc_edit_03 = 1000;
  in.calc_edit_04 = 20;
  in.calc_edit_05 = 10;
  in.calc_edit_06 = 70;
  in.calc_edit_07 = 5;
  in.calc_cmb_01 = 0;
  // The field texts in order, the first belonging to calc_edit_01. The record prints these strings
  // while the results come from the numbers in the inputs, so the two must be kept in step. The
  // fields that do not apply here, the first two and the last, get no row.
  const std::array<std::string, 8> fields = {"0,00",  "0,00",  "1000,00", "20,00",
                                             "10,00", "70,00", "5,00",    "0,00"};
  const AssessmentRecord r = DosesRecord({"DC", "Doses Calculator", "Калькулятор доз препаратов"},
                                         in, fields, RecomputeDoses(in, DosesClearTexts()), kTime);
  EXPECT_EQ(RecordPlainText(r),
            "DC\n"
            "Doses Calculator\n"
            "Калькулятор доз препаратов\n"
            "20.12.2026 14:05\n"
            "\n"
            "Препарат:\tлиофилизат\n"
            "Количество:\t1000,00 mg\n"
            "Растворитель:\t20,00 ml\n"
            "Растворитель для разведения:\t10,00 ml\n"
            "Масса тела:\t70,00 кг\n"
            "Расчет:\tскорости по дозе\n"
            "Необходимая доза:\t5,00 mkg/kg/min\n"
            "\n"
            "Препарат: 5,00 %; 50,00 mg/ml; 50000,00 mkg/ml\n"
            "Раствор: 3,33 %; 30,00 ml; 33,33 mg/ml; 33333,30 mkg/ml\n"
            "Скорость введения: 0,63 ml/h; 0,21 gut/min\n"
            "Время введения: 01d, 23h : 37m\n");
  EXPECT_EQ(RecordFileName(r), "DC_2026-12-20_14-05.pdf");
}

TEST(AssessmentRecord, AcidBaseWithIndicatorsAndMeasuredBaseExcess) {
  // Starts from the cleared state, so whatever is not set below keeps its cleared value.
  AcidBaseInputs in = AcidBaseClearInputs();
  in.kos_edit_01 = 7.40;
  in.kos_edit_02 = 140;
  in.kos_edit_03 = 104;
  in.kos_edit_04 = 40;
  in.kos_edit_07 = -3;
  in.kos_radio_05 = true;
  in.kos_edit_11 = 70;
  // Position and field number part ways here: the sixth text belongs to kos_edit_07 and the tenth
  // to kos_edit_11. The fields left at "0,00" leave no row in the record.
  const std::array<std::string, 10> fields = {"7,40",  "140,00", "104,00", "40,00", "0,00",
                                              "-3,00", "0,00",   "0,00",   "0,00",  "70,00"};
  const AssessmentRecord r =
      AcidBaseRecord({"ABB", "Acid-Base Balance", "Кислотно-основной баланс"}, in, fields,
                     RecomputeAcidBase(in, AcidBaseClearView()), kTime);
  // The measured base excess of -3,00 is an input row of its own, apart from the calculated -6,00
  // among the results. The anion gap can be checked by hand: 140 - 104 - 24,26 = 11,74.
  EXPECT_EQ(RecordPlainText(r),
            "ABB\n"
            "Acid-Base Balance\n"
            "Кислотно-основной баланс\n"
            "20.12.2026 14:05\n"
            "\n"
            "Образец крови:\tАртериальная\n"
            "pH:\t7,40 (норма)\n"
            "Натрий плазмы:\t140,00 mmol/l (норма)\n"
            "Хлор плазмы:\t104,00 mmol/l (норма)\n"
            "pCO2:\t40,00 mmHg (норма)\n"
            "BЕ (base excess) (измеренный):\t-3,00 mmol/l (ниже нормы)\n"
            "Масса тела:\t70,00 кг\n"
            "Концентрация натрия гидрокарбоната:\t4,2% (Ulvantis, 1960)\n"
            "\n"
            "BB (buffer base): 36,00 mmol/l (ниже нормы)\n"
            "BЕ (base excess): -6,00 mmol/l (ниже нормы)\n"
            "SB (standart bicarbonate): 18,91 mmol/l (ниже нормы)\n"
            "AB (actual bicarbonate): 24,26 mmol/l (норма)\n"
            "AG (anion gap): 11,74 mmol/l (норма)\n"
            "Анализ, оценка кислотно-основного баланса: Норма\n"
            "Объем натрия гидрокарбоната: 140,00 ml\n");
}

TEST(AssessmentRecord, MiniCalcBlock) {
  // The unit sits in the label after a comma; the record moves it behind the value, so "АДсист,
  // mmHg" with "120" reads "120 mmHg".
  const std::vector<MiniCalcInput> inputs = {{"АДсист, mmHg", "120"}, {"АДдиаст., mmHg", "80"}};
  EXPECT_EQ(RecordPlainText(MiniCalcRecord("Среднее АД", inputs, "93,33", kTime)),
            "Среднее АД\nМини-калькуляторы\n20.12.2026 14:05\n\n"
            "АДсист:\t120 mmHg\nАДдиаст.:\t80 mmHg\n\nСреднее АД: 93,33\n");
  // With the third member set, an empty value reads as an unrated choice.
  const std::vector<MiniCalcInput> lists = {{"открывание глаз", "", true},
                                            {"вербальная активность", "на речь", true}};
  const AssessmentRecord gcs = MiniCalcRecord("Шкала ком Глазго", lists, "", kTime);
  EXPECT_EQ(gcs.inputs.at(0), (RecordRow{"открывание глаз", "нет оценки"}));
  // An empty result becomes "нет данных" after the calculator's name, so the line is not left
  // without a value.
  EXPECT_EQ(gcs.results.at(0), "Шкала ком Глазго: нет данных");
  // The opening bracket disappears, the closing one and the space turn into underscores, and the
  // hyphen and the Cyrillic letters stay.
  EXPECT_EQ(RecordFileName(MiniCalcRecord("(A-a)O2 градиент", {}, "1", kTime)),
            "A-a_O2_градиент_2026-12-20_14-05.pdf");
}

TEST(AssessmentRecord, HtmlIsATableWithEscapedTexts) {
  // The texts contain &, <, > and double quotes to exercise the escaping. The empty third title
  // must not leave a line break behind.
  AssessmentRecord r = MakeRecord({"X & Y", "a<b", ""}, kTime);
  r.inputs = {{"FiO2 < 50%", "\"x\" > 1"}, {"B", "2"}};
  r.results = {"R1", "R2"};
  EXPECT_EQ(RecordHtml(r),
            "<p><b>X &amp; Y</b><br/>a&lt;b</p>\n"
            "<p>20.12.2026 14:05</p>\n"
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
            "<tr><td>FiO2 &lt; 50%</td><td>&quot;x&quot; &gt; 1</td></tr>\n"
            "<tr><td>B</td><td>2</td></tr>\n"
            "</table>\n"
            "<p><b>R1</b><br/><b>R2</b></p>\n");
}

// The printed record: lines to fill in above the table, the heading row as
// the table's head (repeated on every page), "Врач:" after the results.
TEST(AssessmentRecord, PrintHtmlHasTheLinesToFillInTheHeadingRowAndTheDoctor) {
  AssessmentRecord r = MakeRecord({"X & Y", "a<b", ""}, kTime);
  r.inputs = {{"FiO2 < 50%", "\"x\" > 1"}};
  r.results = {"R1"};
  const std::string html = RecordPrintHtml(r);
  // Returns the position of the first match and reports a missing text by itself. That report is
  // needed: npos is the largest size_t, so a missing right-hand text would otherwise satisfy
  // EXPECT_LT.
  const auto at = [&](std::string_view what) {
    const size_t p = html.find(what);
    EXPECT_NE(p, std::string::npos) << what << "\n" << html;
    return p;
  };
  EXPECT_LT(at("<b>X &amp; Y</b><br/>a&lt;b"), at("20.12.2026 14:05"));
  // The angle brackets in the search texts make sure that the label is the complete text of its
  // element.
  EXPECT_LT(at("20.12.2026 14:05"), at(">Пациент:<"));
  EXPECT_LT(at(">Пациент:<"), at(">№ истории болезни:<"));
  EXPECT_LT(at(">№ истории болезни:<"), at(">Отделение:<"));
  EXPECT_LT(at(">Отделение:<"), at("<thead><tr><th width=\"45%\" align=\"left\">Показатель</th>"));
  EXPECT_LT(at("Значение</th></tr></thead>"),
            at("<tr><td>FiO2 &lt; 50%</td><td>&quot;x&quot; &gt; 1</td></tr>"));
  EXPECT_LT(at("&gt; 1</td></tr>"), at("<b>R1</b>"));
  EXPECT_LT(at("<b>R1</b>"), at(">Врач:<"));
  // The clipboard's HTML has none of it.
  EXPECT_EQ(RecordHtml(r).find("Пациент"), std::string::npos);
}

TEST(AssessmentRecord, ValueRowSplitsTheUnitOffTheLabel) {
  struct Case {
    const char* label;
    const char* value;
    RecordRow row;
  };
  // The unit is taken from after a comma or from square brackets. The dot of an abbreviated label
  // stays with the label, and a label without a unit leaves the value unchanged.
  const Case cases[] = {
      {"Концентрация, %", "1,00", {"Концентрация", "1,00 %"}},
      {"АДдиаст., mmHg", "80", {"АДдиаст.", "80 mmHg"}},
      {"pCO2 [mmHg]", "40,00", {"pCO2", "40,00 mmHg"}},
      {"pH", "7,40", {"pH", "7,40"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueRow(c.label, c.value), c.row) << c.label;
}

TEST(AssessmentRecord, FileNameKeepsNoPathSeparator) {
  // The title would climb out of the folder if it were used as it is. The leading dots and slash
  // are dropped, and the inner slash becomes an underscore. The date parts are all below ten, to
  // show the padding.
  AssessmentRecord r = MakeRecord({"../a/b", "", ""}, {2026, 1, 2, 3, 4});
  EXPECT_EQ(RecordFileName(r), "a_b_2026-01-02_03-04.pdf");
}

}  // namespace
