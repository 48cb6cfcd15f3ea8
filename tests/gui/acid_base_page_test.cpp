// The acid-base page driven through its widgets: typed numbers, clicked
// radio buttons, items picked with the keyboard.
#include "acid_base_page.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QRadioButton>

#include "decimal_spin_edit.h"
#include "main_window_fixture.h"

namespace {

// Drives the acid-base page of the main window with simulated typing, clicks and arrow keys, then
// compares the texts and pictures it shows with expected ones. The fixture opens the page afresh
// for each test and supplies helpers that type into fields, pick a solution and read the page back
// as strings. Input runs from four main fields through calculated values to a diagnosis and, once
// a body mass is given, a bicarbonate volume. The tables below hold expected results, and the
// tests that walk them reuse one page for all rows. Numbers are compared as displayed text, with a
// decimal comma and two places.
const char* const kEdits[] = {"kos_edit_01", "kos_edit_02", "kos_edit_03", "kos_edit_04",
                              "kos_edit_06", "kos_edit_07", "kos_edit_08", "kos_edit_09",
                              "kos_edit_10", "kos_edit_11"};
// pH, Na, Cl, pCO2, then measured and calculated of BB, BE, SB, AB, AG.
const char* const kIndicators[] = {"kos_image_04", "kos_image_05", "kos_image_06", "kos_image_07",
                                   "kos_image_10", "kos_image_11", "kos_image_12", "kos_image_13",
                                   "kos_image_14", "kos_image_15", "kos_image_16", "kos_image_17",
                                   "kos_image_18", "kos_image_19"};
// Result panels in the order BB, BE, SB, AB, AG, the same order as Evaluation::values, since the
// two lists are compared element by element.
const char* const kValues[] = {"kos_panel_16", "kos_panel_18", "kos_panel_20", "kos_panel_22",
                               "kos_panel_24"};
// The second button of each row's pair. The measured partner has the number one lower, so
// kos_radio_03 pairs with kos_radio_04. The cleared page has all five of these checked.
const char* const kCalculatedRadios[] = {"kos_radio_04", "kos_radio_06", "kos_radio_08",
                                         "kos_radio_10", "kos_radio_12"};

const char* const kNorm = "Норма";
const char* const kMetAcid = "Метаболический ацидоз";
const char* const kMetAlk = "Метаболический алкалоз";
const char* const kRespAlkMetAcid = "Респираторный алкалоз и метаболический ацидоз";
const char* const kRespAcidWithAlk = "Респираторный ацидоз и сопутствующий метаболический алкалоз";
const char* const kRespAcidWithAcid = "Респираторный ацидоз и сопутствующий метаболический ацидоз";

class AcidBasePageTest : public MainWindowTest {
 protected:
  // Brings the page up through the bar, as a user would. A fatal failure in SetUp makes GoogleTest
  // skip the test body, so no test types into a different page.
  void SetUp() override {
    MainWindowTest::SetUp();
    clickTitle(1);
    click("sSpeedButton1");
    ASSERT_EQ(frm_main->PageIndex(), 8);
  }

  QAbstractSpinBox* edit(const char* name) const { return find<QAbstractSpinBox>(name); }
  QRadioButton* radio(const char* name) const { return find<QRadioButton>(name); }

  // Replaces the whole text of a field by typing, as a user does.
  void type(const char* name, const QString& keys) {
    QAbstractSpinBox* e = edit(name);
    ASSERT_NE(e, nullptr) << name;
    // The focus comes first because the keys go to this widget directly, and selectAll makes the
    // first key replace the old text instead of adding to it.
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, keys);
    // Proves that the field took each key. Text cut at the length limit or refused by the field
    // would otherwise show up later as a puzzling wrong result.
    ASSERT_EQ(e->text(), keys) << name;
  }
  void pickSolution(int index) {
    auto* c = find<QComboBox>("kos_cmb_01");
    c->setFocus();
    // The distance is fixed before the loop because currentIndex() changes with each key. From 0
    // to 2 it is 2 and sends Down twice; from 2 to 1 it is -1 and sends Up once. If the item is
    // already current, no key is sent and the page gets no change signal from here.
    const int steps = index - c->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
      QTest::keyClick(c, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(c->currentIndex(), index);
  }
  // Fills the four inputs the calculation needs, pCO2 last. On a cleared page the calculation
  // therefore starts with the last field, while on a page already filled it also runs on the
  // values passed through in between.
  void enter(const QString& ph, const QString& na, const QString& cl, const QString& pco2) {
    type("kos_edit_01", ph);
    type("kos_edit_02", na);
    type("kos_edit_03", cl);
    type("kos_edit_04", pco2);
  }

  // Reads the picture's name from the label's "indicator" property. A label that is not found
  // gives "<missing>", which matches no expected name, so the comparison fails without a null
  // pointer being used.
  QString indicator(const char* name) const {
    auto* l = find<QLabel>(name);
    return l ? l->property("indicator").toString() : QStringLiteral("<missing>");
  }
  // One letter per indicator of kIndicators: "NNNN|DD|ND|DD|DN|DN".
  QString indicators() const {
    QString s;
    for (int i = 0; i < 14; ++i) {
      // A bar goes before indices 4, 6, 8, 10 and 12, which start the measured and calculated
      // pairs. The result is 19 characters long, with pH, Na, Cl and pCO2 at positions 0 to 3.
      if (i >= 4 && i % 2 == 0) s += QLatin1Char('|');
      const QString p = indicator(kIndicators[i]);
      // Any property value other than "down" and "norm" comes out as U.
      s += p == "down" ? QLatin1Char('D') : p == "norm" ? QLatin1Char('N') : QLatin1Char('U');
    }
    return s;
  }
  QStringList values() const {
    QStringList out;
    for (const char* v : kValues) out << text(v);
    return out;
  }
  // Every text and picture the page shows, to compare two states.
  QStringList shown() const {
    // Tests index into this list, so its order matters: 0 to 4 are the values, 5 is the diagnosis,
    // 6 the volume and 7 the indicator string.
    QStringList out = values();
    out << text("kos_panel_res") << text("kos_panel_res2") << indicators();
    return out;
  }

  // The state shared by a fresh page, a cleared one and one entered again. The checks are
  // non-fatal, so one run reports every difference.
  void expectClearedState() {
    // pH rests at 6, the lower end of its range, while the other fields can hold 0.
    EXPECT_EQ(text("kos_edit_01"), "6,00");
    for (const char* e : kEdits) {
      if (QLatin1String(e) != QLatin1String("kos_edit_01")) {
        EXPECT_EQ(text(e), "0,00") << e;
      }
    }
    for (const char* v : kValues) EXPECT_EQ(text(v), "0,00") << v;
    // This includes the measured BE, although its 0 lies inside -2,5 to +2,5. It turns to "norm"
    // once a full evaluation has run, as the third group "ND" in kEvaluations shows.
    for (const char* i : kIndicators) EXPECT_EQ(indicator(i), "down") << i;
    EXPECT_EQ(text("kos_panel_res"), "");
    // A plain "0" marks a volume that was never calculated; a calculated one has two decimals,
    // such as "280,00".
    EXPECT_EQ(text("kos_panel_res2"), "0");
    EXPECT_TRUE(radio("kos_radio_01")->isChecked());
    EXPECT_FALSE(radio("kos_radio_02")->isChecked());
    for (const char* r : kCalculatedRadios) EXPECT_TRUE(radio(r)->isChecked()) << r;
    EXPECT_EQ(find<QComboBox>("kos_cmb_01")->currentIndex(), 0);
    EXPECT_EQ(text("kos_panel_04"), "7,35 - 7,45");
    EXPECT_EQ(text("kos_panel_07"), "32 - 45 mmHg");
  }
};

TEST_F(AcidBasePageTest, FreshPageIsClearedWithTheFocusInThePhField) {
  expectClearedState();
  // The focus is polled because it may arrive only after pending events have been handled.
  EXPECT_TRUE(WaitUntil([this] { return edit("kos_edit_01")->hasFocus(); }));
  EXPECT_EQ(frm_main->pages->currentWidget()->objectName(), "pages_kos");
  // The page fits beside the bar of the 1015 x 509 window.
  const QSize minimum = frm_main->pages->currentWidget()->minimumSizeHint();
  // 798 of the window's 1015 pixels leaves 217 for the bar. A larger minimum size would force the
  // window to grow.
  EXPECT_LE(minimum.width(), 798);
  EXPECT_LE(minimum.height(), 509);
  EXPECT_EQ(find<QWidget>("kos_btn_rules"), nullptr);
}

TEST_F(AcidBasePageTest, ShowsTheCaptionsTitlesAndItems) {
  const std::pair<const char*, const char*> texts[] = {
      {"kos_label_abbr", "ABB"},
      {"kos_label_desc", "Acid-Base Balance\nКислотно-основной баланс"},
      {"kos_panel_02", "Образец крови"},
      {"kos_radio_01", "Артериальная"},
      {"kos_radio_02", "Венозная"},
      {"kos_panel_12", "Основные данные"},
      {"kos_label_sodium", "Натрий плазмы [mmol/l]"},
      {"sPanel2", "[135 - 145]"},
      {"kos_label_chloride", "Хлор плазмы [mmol/l]"},
      {"sPanel1", "[97 - 110]"},
      {"kos_label_pco2", "pCO2 [mmHg]"},
      {"kos_panel_14", "Дополнительные данные"},
      {"kos_radio_03", "BB (buffer base) [mmol/l]"},
      {"kos_radio_05", "B\u0415 (base excess) [mmol/l]"},
      {"kos_radio_07", "SB (standart bicarbonate) [mmol/l]"},
      {"kos_radio_09", "AB (actual bicarbonate) [mmol/l]"},
      {"kos_radio_11", "AG (anion gap) [mmol/l]"},
      {"kos_panel_11", "[40 - 60]"},
      {"kos_panel_10", "[-2,5 - +2,5]"},
      {"kos_panel_09", "[25 - 28]"},
      {"kos_panel_08", "[24 - 26]"},
      {"kos_panel_05", "[6 - 14]"},
      {"kos_panel_25", "Анализ, оценка кислотно-основного баланса:"},
      {"kos_label_mass", "Масса тела, кг"},
      {"kos_label_solution", "Концентрация натрия гидрокарбоната"},
      {"kos_label_volume", "Объем натрия гидрокарбоната, ml"},
      {"kos_btn_clear", "Очистить"},
      {"kos_btn_close", "Закрыть"},
  };
  for (const auto& [name, expected] : texts) EXPECT_EQ(text(name), QString::fromUtf8(expected));
  // The base excess caption carries a Cyrillic Ie, not a Latin E.
  EXPECT_EQ(text("kos_radio_05").at(1), QChar(0x0415));
  for (const char* r : kCalculatedRadios) EXPECT_EQ(text(r), "Расчетный");
  auto* c = find<QComboBox>("kos_cmb_01");
  ASSERT_EQ(c->count(), 4);
  EXPECT_EQ(c->itemText(0), "4,2% (Ulvantis, 1960)");
  EXPECT_EQ(c->itemText(1), "5%");
  EXPECT_EQ(c->itemText(2), "8,4% (Dremholt, 1960)");
  EXPECT_EQ(c->itemText(3), "8,4% (Зоренцов, 1992)");
  for (const char* i : kIndicators) EXPECT_EQ(find(i)->size(), QSize(24, 24)) << i;
  // These hidden labels hold the three pictures the indicators show.
  // SetRangeIndicatorComparesWithTheOpenRange compares pixmaps against them, so they must exist
  // but stay out of sight.
  for (const char* p : {"kos_img_down", "kos_img_norm", "kos_img_up"}) {
    ASSERT_NE(find<QLabel>(p), nullptr) << p;
    EXPECT_FALSE(find(p)->isVisible()) << p;
  }
  EXPECT_EQ(find("kos_btn_clear")->size(), QSize(169, 41));
  EXPECT_EQ(find("kos_btn_close")->size(), QSize(169, 41));
  EXPECT_EQ(find("kos_panel_01")->height(), 41);
}

TEST_F(AcidBasePageTest, FieldsHaveTheirRangesStepsAndLengths) {
  // Expected limits of one field. maxLength counts characters, comma and sign included, so "7,40"
  // just fits a length of 4.
  struct Field {
    const char* name;
    double minimum, maximum, step;
    int maxLength;
  };
  // Fields 01 to 04 are the main data, 06 to 10 the measured BB, BE, SB, AB and AG, and 11 the
  // body mass. BE is the one field that accepts negative numbers.
  const Field fields[] = {
      {"kos_edit_01", 6, 8, 0.01, 4},  {"kos_edit_02", 0, 300, 1, 4},
      {"kos_edit_03", 0, 300, 1, 4},   {"kos_edit_04", 0, 200, 1, 4},
      {"kos_edit_06", 0, 200, 0.1, 6}, {"kos_edit_07", -100, 100, 0.1, 6},
      {"kos_edit_08", 0, 200, 0.1, 6}, {"kos_edit_09", 0, 200, 0.1, 6},
      {"kos_edit_10", 0, 200, 0.1, 6}, {"kos_edit_11", 0, 500, 1, 3},
  };
  for (const Field& f : fields) {
    auto* e = find<tarvolin::DecimalSpinEdit>(f.name);
    ASSERT_NE(e, nullptr) << f.name;
    EXPECT_EQ(e->minimum(), f.minimum) << f.name;
    EXPECT_EQ(e->maximum(), f.maximum) << f.name;
    EXPECT_EQ(e->step(), f.step) << f.name;
    EXPECT_EQ(e->maxLength(), f.maxLength) << f.name;
    EXPECT_EQ(e->decimals(), 2) << f.name;
  }
  // Typing stops at the field's length.
  edit("kos_edit_11")->setFocus();
  // The cleared text "0,00" is itself longer than the three characters that can be typed, so it
  // has to be replaced as a whole. The fourth key is then dropped.
  edit("kos_edit_11")->selectAll();
  QTest::keyClicks(edit("kos_edit_11"), "1234");
  EXPECT_EQ(text("kos_edit_11"), "123");
}

TEST_F(AcidBasePageTest, TabFollowsTheMainFieldsThenTheRows) {
  // Tab is sent to whichever widget has the focus, so the chain can start only after the pH field
  // has received it.
  ASSERT_TRUE(WaitUntil([this] { return edit("kos_edit_01")->hasFocus(); }));
  const char* const order[] = {"kos_edit_02", "kos_edit_03", "kos_edit_04"};
  for (const char* next : order) {
    // The focused widget is looked up again on each pass, so every Tab continues from where the
    // previous one landed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(find(next)->hasFocus()) << next;
  }
  edit("kos_edit_11")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(find("kos_cmb_01")->hasFocus());
}

// One sample with its expected display. Sodium and chloride are missing here because the test
// enters 140 and 104 for all rows.
struct Evaluation {
  const char* what;
  const char* ph;
  const char* pco2;
  bool venous;
  const char* values[5];  // BB, BE, SB, AB, AG
  const char* diagnosis;
  const char* indicators;
};

// BB is 140 - 104 = 36,00, and AG is what remains after AB: 36,00 - 24,26 = 11,74 in the first
// row. BB, BE and SB are the same in all rows, so pH and pCO2 move just AB and AG. In
// "NNNN|DD|ND|DD|DN|DN" the last pair reads D for the measured AG of 0 and N for 11,74 within 6 to
// 14; at 16,73 it becomes DU.
const Evaluation kEvaluations[] = {
    {"normal arterial sample",
     "7,40",
     "40",
     false,
     {"36,00", "-6,00", "18,91", "24,26", "11,74"},
     kNorm,
     "NNNN|DD|ND|DD|DN|DN"},
    {"acid pH",
     "7,30",
     "40",
     false,
     {"36,00", "-6,00", "18,91", "19,27", "16,73"},
     kMetAcid,
     "DNNN|DD|ND|DD|DD|DU"},
    {"acid pH, high pCO2, AB just above 24",
     "7,30",
     "50",
     false,
     {"36,00", "-6,00", "18,91", "24,09", "11,91"},
     kRespAcidWithAlk,
     "DNNU|DD|ND|DD|DN|DN"},
    {"acid pH, high pCO2, AB below 24",
     "7,20",
     "50",
     false,
     {"36,00", "-6,00", "18,91", "19,14", "16,86"},
     kRespAcidWithAcid,
     "DNNU|DD|ND|DD|DD|DU"},
    // The class bounds: 7,34 is acid; 7,45 is alkaline while its indicator
    // shows it within the range.
    {"arterial pH 7,34",
     "7,34",
     "40",
     false,
     {"36,00", "-6,00", "18,91", "21,13", "14,87"},
     kMetAcid,
     "DNNN|DD|ND|DD|DD|DU"},
    {"arterial pH 7,45",
     "7,45",
     "40",
     false,
     {"36,00", "-6,00", "18,91", "27,22", "8,78"},
     kMetAlk,
     "NNNN|DD|ND|DD|DU|DN"},
    {"venous pH 7,42",
     "7,42",
     "50",
     true,
     {"36,00", "-6,00", "18,91", "31,76", "4,24"},
     kNorm,
     "NNNN|DD|ND|DD|DU|DD"},
    {"venous pH 7,43",
     "7,43",
     "50",
     true,
     {"36,00", "-6,00", "18,91", "32,50", "3,50"},
     kMetAlk,
     "UNNN|DD|ND|DD|DU|DD"},
};

TEST_F(AcidBasePageTest, EvaluatesTypedSamples) {
  for (const Evaluation& e : kEvaluations) {
    // The page is not cleared between rows, so each row sets the sample kind and all four inputs
    // itself. A value left over from the row before would otherwise leak into the result.
    click(e.venous ? "kos_radio_02" : "kos_radio_01");
    enter(QString::fromUtf8(e.ph), "140", "104", QString::fromUtf8(e.pco2));
    QStringList expected;
    for (const char* v : e.values) expected << QString::fromUtf8(v);
    EXPECT_EQ(values(), expected) << e.what;
    EXPECT_EQ(text("kos_panel_res"), QString::fromUtf8(e.diagnosis)) << e.what;
    EXPECT_EQ(indicators(), QString::fromLatin1(e.indicators)) << e.what;
    EXPECT_EQ(text("kos_panel_res2"), "0") << e.what;  // no body mass
  }
}

// Chloride stays 0, which holds back the whole evaluation. The first four indicators still follow
// their fields: "NNDN" has D for chloride, as 0 is below 97. The pairs keep their cleared "down"
// pictures, the measured BE among them.
TEST_F(AcidBasePageTest, PartialEntryOnlyUpdatesTheMainIndicators) {
  type("kos_edit_01", "7,40");
  type("kos_edit_02", "140");
  type("kos_edit_04", "40");
  EXPECT_EQ(indicators(), "NNDN|DD|DD|DD|DD|DD");
  for (const char* v : kValues) EXPECT_EQ(text(v), "0,00") << v;
  EXPECT_EQ(text("kos_panel_res"), "");
}

TEST_F(AcidBasePageTest, SwitchingTheSampleChangesReferencesAndClasses) {
  enter("7,40", "140", "104", "40");
  ASSERT_EQ(text("kos_panel_res"), kNorm);
  click("kos_radio_02");
  EXPECT_TRUE(radio("kos_radio_02")->isChecked());
  EXPECT_FALSE(radio("kos_radio_01")->isChecked());
  EXPECT_EQ(text("kos_panel_04"), "7,32 - 7,42");
  EXPECT_EQ(text("kos_panel_07"), "42 - 55 mmHg");
  // The same numbers are judged by other limits: pH 7,40 is normal in both samples, but pCO2 40
  // lies within 32 to 45 and below 42 to 55, which makes the venous reading a mixed disorder.
  EXPECT_EQ(text("kos_panel_res"), kRespAlkMetAcid);
  EXPECT_EQ(indicator("kos_image_07"), "down");  // 40 lies below the venous range
  EXPECT_EQ(indicator("kos_image_04"), "norm");
  click("kos_radio_01");
  EXPECT_EQ(text("kos_panel_04"), "7,35 - 7,45");
  EXPECT_EQ(text("kos_panel_07"), "32 - 45 mmHg");
  EXPECT_EQ(text("kos_panel_res"), kNorm);
  EXPECT_EQ(indicator("kos_image_07"), "norm");
}

TEST_F(AcidBasePageTest, MeasuredActualBicarbonateDecidesTheMixedForm) {
  enter("7,20", "140", "104", "50");
  ASSERT_EQ(text("kos_panel_res"), kRespAcidWithAcid);
  // With an acid pH and a high pCO2, AB decides between the two mixed forms. The calculated 19,14
  // is below 24 and gives acidosis; the measured 24 already counts as alkalosis, so the bound
  // itself belongs to that side.
  type("kos_edit_09", "24");
  // Typed but not chosen: only its own indicator follows it.
  EXPECT_EQ(text("kos_panel_res"), kRespAcidWithAcid);
  EXPECT_EQ(indicator("kos_image_16"), "norm");
  click("kos_radio_09");
  EXPECT_TRUE(radio("kos_radio_09")->isChecked());
  EXPECT_FALSE(radio("kos_radio_10")->isChecked());
  EXPECT_EQ(text("kos_panel_res"), kRespAcidWithAlk);
  // The calculated AB and the gap built on it stay as they were.
  EXPECT_EQ(text("kos_panel_22"), "19,14");
  EXPECT_EQ(text("kos_panel_24"), "16,86");
  // Going back to the calculated button restores the first diagnosis although 24 still stands in
  // the measured field.
  click("kos_radio_10");
  EXPECT_EQ(text("kos_panel_res"), kRespAcidWithAcid);
}

TEST_F(AcidBasePageTest, MeasuredBufferBaseAndAnionGapChangeNoResult) {
  enter("7,40", "140", "104", "40");
  type("kos_edit_11", "70");
  // Taken before the measured values are entered. The indicator string in it is not compared
  // later, since the two measured indicators are meant to change.
  const QStringList before = shown();
  type("kos_edit_06", "50");
  type("kos_edit_10", "10");
  click("kos_radio_03");
  click("kos_radio_11");
  // Elements 0 to 4 are the calculated values; 5 and 6 below are the diagnosis and the volume.
  EXPECT_EQ(values(), before.mid(0, 5));
  EXPECT_EQ(text("kos_panel_res"), before[5]);
  EXPECT_EQ(text("kos_panel_res2"), before[6]);
  EXPECT_EQ(indicator("kos_image_10"), "norm");
  EXPECT_EQ(indicator("kos_image_18"), "norm");
  // Each row is its own pair: the other rows keep "Расчетный".
  EXPECT_TRUE(radio("kos_radio_03")->isChecked());
  EXPECT_TRUE(radio("kos_radio_11")->isChecked());
  EXPECT_FALSE(radio("kos_radio_04")->isChecked());
  EXPECT_FALSE(radio("kos_radio_12")->isChecked());
  for (const char* r : {"kos_radio_06", "kos_radio_08", "kos_radio_10"})
    EXPECT_TRUE(radio(r)->isChecked()) << r;
  EXPECT_TRUE(radio("kos_radio_01")->isChecked());
}

// One volume calculation. A null measuredRadio means that the calculated BE or SB is used, and the
// two fields after it are then not read.
struct Volume {
  const char* what;
  int solution;
  const char* measuredRadio;  // or null
  const char* measuredEdit;
  const char* measured;
  const char* volume;
};

// With a mass of 70 and a BE of -6,00 the first row is 6 * 70 / 1.5 = 280,00. The sign of BE does
// not matter: 4 * 70 / 2 = 140,00. The 1992 formula keeps its sign, so an SB of 29 gives 70 * (24
// - 29) * 0.2 = -70,00. Its calculated row needs the unrounded SB, because the displayed 18,91
// would give 71,26 instead of 71,23.
const Volume kVolumes[] = {
    {"4,2%: |BE| m / 1.5", 0, nullptr, nullptr, nullptr, "280,00"},
    {"5%: |BE| m / 2", 1, nullptr, nullptr, nullptr, "210,00"},
    {"8,4%: |BE| m / 3", 2, nullptr, nullptr, nullptr, "140,00"},
    {"8,4% (1992): m (24 - SB) 0.2", 3, nullptr, nullptr, nullptr, "71,23"},
    {"measured BE", 0, "kos_radio_05", "kos_edit_07", "-3", "140,00"},
    {"measured positive BE", 1, "kos_radio_05", "kos_edit_07", "4", "140,00"},
    {"measured SB", 3, "kos_radio_07", "kos_edit_08", "20", "56,00"},
    {"measured SB above 24", 3, "kos_radio_07", "kos_edit_08", "29", "-70,00"},
};

TEST_F(AcidBasePageTest, BicarbonateVolumeBySolution) {
  for (const Volume& v : kVolumes) {
    // Puts the radio buttons back to calculated and the solution back to item 0, so that a
    // measured value chosen in one row does not count in the next.
    click("kos_btn_clear");
    enter("7,40", "140", "104", "40");
    type("kos_edit_11", "70");
    if (v.measuredRadio) {
      type(v.measuredEdit, QString::fromLatin1(v.measured));
      click(v.measuredRadio);
    }
    // For solution 0 this sends no key, so the volume must already be right from the mass or the
    // radio button alone.
    pickSolution(v.solution);
    EXPECT_EQ(text("kos_panel_res2"), v.volume) << v.what;
    EXPECT_EQ(text("kos_panel_res"), kNorm) << v.what;
  }
}

TEST_F(AcidBasePageTest, NoBodyMassKeepsThePreviousVolume) {
  enter("7,40", "140", "104", "40");
  type("kos_edit_11", "70");
  ASSERT_EQ(text("kos_panel_res2"), "280,00");
  // Zero mass skips the volume step and leaves the old text. Choosing the 5% solution afterwards
  // would give 210,00 if the old mass still counted, so the unchanged 280,00 shows that nothing
  // was calculated.
  type("kos_edit_11", "0");
  EXPECT_EQ(text("kos_panel_res2"), "280,00");
  pickSolution(1);
  EXPECT_EQ(text("kos_panel_res2"), "280,00");
}

// Zero sodium stops the evaluation after the main indicators, and the results of the last complete
// sample stay on the page.
TEST_F(AcidBasePageTest, SodiumSetToZeroKeepsEverythingElse) {
  enter("7,40", "140", "104", "40");
  type("kos_edit_11", "70");
  const QStringList before = shown();
  type("kos_edit_02", "0");
  QStringList after = shown();
  EXPECT_EQ(indicator("kos_image_05"), "down");
  QStringList expected = before;
  // The last element is the indicator string and position 1 in it is sodium, so "NNNN|..." is
  // expected to become "NDNN|...".
  expected.last()[1] = QLatin1Char('D');  // only the sodium indicator moves
  EXPECT_EQ(after, expected);
  // A change below the stop writes nothing either.
  type("kos_edit_03", "90");
  EXPECT_EQ(indicator("kos_image_06"), "down");
  EXPECT_EQ(values(), before.mid(0, 5));
  EXPECT_EQ(text("kos_panel_res"), kNorm);
}

// Moves each kind of state away from its default first: sample, main and measured fields, two row
// choices, mass and solution. A default that Clear failed to restore would then be noticed.
TEST_F(AcidBasePageTest, ClearRestoresTheFreshStateWithoutMovingTheFocus) {
  click("kos_radio_02");
  enter("7,20", "140", "104", "50");
  type("kos_edit_06", "50");
  type("kos_edit_07", "-3");
  type("kos_edit_09", "24");
  click("kos_radio_05");
  click("kos_radio_09");
  type("kos_edit_11", "70");
  pickSolution(2);
  ASSERT_NE(text("kos_panel_res"), "");
  // The focus is placed away from the pH field on purpose. The last check would prove nothing if
  // that field had it before the click.
  find<QWidget>("kos_edit_11")->setFocus();
  click("kos_btn_clear");
  expectClearedState();
  EXPECT_FALSE(edit("kos_edit_01")->hasFocus());
}

// The reset belongs to entering the page, not to leaving it: the sodium text is still there while
// page 7 is shown and is gone after the return.
TEST_F(AcidBasePageTest, LeavingAndComingBackResetsThePage) {
  enter("7,40", "140", "104", "40");
  click("kos_radio_02");
  click("sSpeedButton2");
  ASSERT_EQ(frm_main->PageIndex(), 7);
  EXPECT_EQ(text("kos_edit_02"), "140");  // the page left keeps its entries
  click("sSpeedButton1");
  ASSERT_EQ(frm_main->PageIndex(), 8);
  expectClearedState();
  EXPECT_TRUE(WaitUntil([this] { return edit("kos_edit_01")->hasFocus(); }));
}

// Clicking the bar button of the page already shown is no new entry, so the reset does not run and
// typed data survives.
TEST_F(AcidBasePageTest, SelectingTheVisiblePageAgainKeepsTheEntries) {
  enter("7,40", "140", "104", "40");
  click("sSpeedButton1");
  EXPECT_EQ(text("kos_edit_02"), "140");
  EXPECT_EQ(text("kos_panel_res"), kNorm);
}

TEST_F(AcidBasePageTest, CloseCollapsesTheBarAndShowsTheStartPage) {
  click("kos_btn_close");
  EXPECT_EQ(frm_main->PageIndex(), 0);
  // The bar's groups are read only after atRest() holds, since their state is not final while the
  // bar is still moving.
  ASSERT_TRUE(WaitUntil([this] { return atRest(); }));
  for (int g = 0; g < 3; ++g) EXPECT_EQ(bar()->state(g), tarvolin::FrameBar::GroupState::Closed);
}

TEST_F(AcidBasePageTest, SetRangeIndicatorComparesWithTheOpenRange) {
  auto* image = find<QLabel>("kos_image_05");
  struct Case {
    double value;
    const char* picture;
  };
  // The bounds passed in are themselves outside the range. For two-decimal values, the open range
  // 134,99 to 145,01 is the same as the closed range 135 to 145, so 134,99 gives "down" and 135
  // gives "norm".
  const Case cases[] = {{134.99, "down"}, {135, "norm"}, {145, "norm"},
                        {145.01, "up"},   {-1, "down"},  {300, "up"}};
  for (const Case& c : cases) {
    frm_main->SetRangeIndicator(134.99, 145.01, image, c.value);
    EXPECT_EQ(indicator("kos_image_05"), c.picture) << c.value;
    const QPixmap expected = find<QLabel>(QByteArray("kos_img_") + c.picture)->pixmap();
    // QPixmap has no equality operator, so the contents are compared as images. This catches a
    // label whose property is right but whose picture is not.
    EXPECT_EQ(image->pixmap().toImage(), expected.toImage()) << c.value;
  }
}

}  // namespace
