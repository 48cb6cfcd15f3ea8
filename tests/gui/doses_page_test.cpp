// The doses calculator driven through its widgets: numbers typed into the
// fields, units picked with the keyboard, mode radio buttons clicked.
#include "doses_page.h"

#include <QFrame>
#include <QRadioButton>

#include "decimal_spin_edit.h"
#include "main_window_fixture.h"

namespace {

// fieldTexts() reads the fields in this order and kFreshFields lists its zeros in the same order,
// so a field added here needs an entry there too.
const char* const kFields[] = {"calc_edit_01", "calc_edit_02", "calc_edit_03", "calc_edit_04",
                               "calc_edit_05", "calc_edit_06", "calc_edit_07", "calc_edit_08"};

// Pairs a result panel's object name with its UTF-8 text at rest. The number format uses a decimal
// comma, and the unit is part of the text.
struct Caption {
  const char* panel;
  const char* text;
};

// Every result panel with the caption it starts with and Clear restores.
const Caption kCaptions[] = {
    {"calc_panel_03", "0,00 mg"},         {"calc_panel_04", "0,00 mkg"},
    {"calc_panel_05", "0,00 mg/ml"},      {"calc_panel_06", "0,00 mkg/ml"},
    {"calc_panel_08", "0,00 %"},          {"calc_panel_09", "0,00 mg/ml"},
    {"calc_panel_10", "0,00 mkg/ml"},     {"calc_panel_12", "0,00 %"},
    {"calc_panel_13", "0,00 ml"},         {"calc_panel_14", "0,00 mg/ml"},
    {"calc_panel_15", "0,00 mkg/ml"},     {"calc_panel_18", "0,00 ml/h"},
    {"calc_panel_19", "0,00 gut/min"},    {"calc_panel_25", "00 h : 00 m"},
    {"calc_panel_21", "0,00 mkg/kg/min"}, {"calc_panel_22", "0,00 mg/kg/min"},
    {"calc_panel_23", "0,00 mkg/min"},    {"calc_panel_24", "0,00 mg/min"},
};

// Drives the page only through named widgets, so a renamed control breaks the lookups here. The
// helpers that use ASSERT macros return void because those macros need it, and a failed one leaves
// only the helper, not the calling test.
class DosesPageTest : public MainWindowTest {
 protected:
  // Each test starts on page 7, reached as a user would: open bar group 1, then press its button.
  // LeavingAndComingBackResetsThePage repeats the same two clicks to come back.
  void SetUp() override {
    MainWindowTest::SetUp();
    frm_main->activateWindow();
    // A widget reports hasFocus() only inside the active window, so the focus checks and focusOn()
    // depend on this wait succeeding.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
    clickTitle(1);
    click("sSpeedButton2");
    ASSERT_EQ(frm_main->PageIndex(), 7);
  }

  tarvolin::DecimalSpinEdit* field(const char* name) const {
    return find<tarvolin::DecimalSpinEdit>(name);
  }
  QRadioButton* radio(const char* name) const { return find<QRadioButton>(name); }
  QComboBox* list(const char* name) const { return find<QComboBox>(name); }

  // Replaces the whole text of a field by typing, as a user does; an empty
  // `keys` erases it.
  void type(const char* name, const QString& keys) {
    tarvolin::DecimalSpinEdit* e = field(name);
    ASSERT_NE(e, nullptr) << name;
    // Fields of the group that is switched off are disabled and take no keys. A test must select
    // the matching mode with clickRadio() before it types into one of them.
    ASSERT_TRUE(e->isEnabled()) << name;
    e->setFocus();
    // With everything selected, the first key replaces the old text. The focus stays in the field
    // afterwards, so the typed text is neither limited to the maximum nor reformatted yet: "150"
    // still reads "150" until focusOn() moves away.
    e->selectAll();
    if (keys.isEmpty()) {
      QTest::keyClick(e, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(e, keys);
    }
  }
  // Moves the keyboard focus to another control.
  void focusOn(const char* name) {
    QWidget* w = find<QWidget>(name);
    // Leaving the previous field is what makes it settle its text, for example "-5" to "0,00", so
    // tests call this to see the final value of a field.
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->hasFocus()) << name;
  }
  void pick(const char* name, int index) {
    QComboBox* c = list(name);
    ASSERT_TRUE(c->isEnabled()) << name;
    c->setFocus();
    // The distance is taken once, before any key is sent, and its sign picks the direction: from 0
    // to 2 is two Down keys, from 3 to 1 two Up keys. Entries in between are selected on the way,
    // so a result is meaningful only after the last step.
    const int steps = index - c->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
      QTest::keyClick(c, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(c->currentIndex(), index) << name;
  }
  void clickRadio(const char* name) {
    QRadioButton* r = radio(name);
    ASSERT_TRUE(r->isEnabled()) << name;
    // A radio button reacts only on its indicator and label, so the click goes near the left edge
    // at half height. The centre of a wide button may lie outside that area.
    QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, QPoint(8, r->height() / 2));
  }

  // The texts of all result panels, in the order of kCaptions.
  QStringList results() const {
    // Same order as captions(), so comparing the two lists checks all panels at once.
    QStringList out;
    for (const Caption& c : kCaptions) out << text(c.panel);
    return out;
  }
  static QStringList captions() {
    QStringList out;
    for (const Caption& c : kCaptions) out << QString::fromUtf8(c.text);
    return out;
  }
  QStringList fieldTexts() const {
    QStringList out;
    for (const char* f : kFields) out << text(f);
    return out;
  }

  // The names of a group's controls that are enabled.
  QStringList enabledIn(const char* group) const {
    QStringList out;
    // Only direct children count; widgets nested inside a control are left out. isEnabled() is the
    // effective state, so a disabled frame would make all its children count as disabled too.
    for (QWidget* w : find<QFrame>(group)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isEnabled()) out << w->objectName();
    return out;
  }
  void expectGroupOn(const char* group) const {
    const auto all = find<QFrame>(group)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Equal counts mean that no direct child is disabled, because enabledIn() filters this same
    // set.
    EXPECT_EQ(enabledIn(group).size(), all.size()) << group;
  }
  // Greyed out but for its radio button, which stays clickable.
  void expectGroupOff(const char* group, const char* radioName) const {
    // The comparison is with a list of exactly one name, so it fails both when another control is
    // still enabled and when the radio button itself is greyed out.
    EXPECT_EQ(enabledIn(group), QStringList{radioName}) << group;
  }
  // Checks the two independent mode pairs together. Each flag selects which frame of its pair is
  // on and which is off, so expectModes(false, true) wants calc_panel_07 and calc_panel_17 on,
  // calc_panel_02 and calc_panel_20 off.
  void expectModes(bool solution, bool rateFromDose) const {
    EXPECT_EQ(radio("calc_radio_01")->isChecked(), solution);
    EXPECT_EQ(radio("calc_radio_02")->isChecked(), !solution);
    EXPECT_EQ(radio("calc_radio_03")->isChecked(), rateFromDose);
    EXPECT_EQ(radio("calc_radio_04")->isChecked(), !rateFromDose);
    expectGroupOn(solution ? "calc_panel_02" : "calc_panel_07");
    expectGroupOff(solution ? "calc_panel_07" : "calc_panel_02",
                   solution ? "calc_radio_02" : "calc_radio_01");
    expectGroupOn(rateFromDose ? "calc_panel_17" : "calc_panel_20");
    expectGroupOff(rateFromDose ? "calc_panel_20" : "calc_panel_17",
                   rateFromDose ? "calc_radio_04" : "calc_radio_03");
    // The solvent and patient groups belong to no mode and stay enabled in every combination.
    expectGroupOn("calc_panel_11");
    expectGroupOn("calc_panel_16");
  }

  // 0.2 % in 50 ml for a 70 kg patient.
  void enterStockAndPatient() {
    // 0.2 % is 2 mg/ml, so 50 ml hold 100 mg. With no solvent added the concentration stays 2000
    // mkg/ml, the number behind the expected rates and doses in the tests that call this.
    type("calc_edit_01", "0,2");
    type("calc_edit_02", "50");
    type("calc_edit_06", "70");
  }
};

const QStringList kFreshFields{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"};

// Its state checks are the reference for Clear and for reopening the page, which must both lead
// back to the same fields, captions and modes.
TEST_F(DosesPageTest, FreshPageShowsZerosCaptionsAndTheSolutionAndRateModes) {
  EXPECT_EQ(fieldTexts(), kFreshFields);
  EXPECT_EQ(results(), captions());
  expectModes(true, true);
  // Polled rather than read once, so the focus may also arrive after the click that opened the
  // page has returned.
  EXPECT_TRUE(WaitUntil([this] { return field("calc_edit_01")->hasFocus(); }));

  EXPECT_EQ(text("calc_label_01"), "DC");
  EXPECT_EQ(text("calc_label_02"), "Doses Calculator\nКалькулятор доз препаратов");
  EXPECT_EQ(find("calc_panel_01")->height(), 41);
  EXPECT_EQ(text("calc_radio_01"), "Препарат (раствор)");
  EXPECT_EQ(text("calc_radio_02"), "Препарат (лиофилизат)");
  EXPECT_EQ(text("calc_radio_03"), "Расчет скорости по дозе");
  EXPECT_EQ(text("calc_radio_04"), "Расчет дозы по скорости");
  const char* const labels[][2] = {
      {"calc_label_03", "Концентрация, %"},  {"calc_label_04", "Объем, ml"},
      {"calc_label_05", "Количество, mg"},   {"calc_label_06", "Растворитель, ml"},
      {"calc_label_07", "Раствор"},          {"calc_label_08", "Растворитель, ml"},
      {"calc_label_09", "Пациент"},          {"calc_label_10", "Масса тела, кг"},
      {"calc_label_11", "Необходимая доза"}, {"calc_label_12", "Скорость введения"},
      {"calc_label_13", "Время введения"},   {"calc_label_14", "Текущая скорость"},
      {"calc_label_15", "Вводимая доза"},
  };
  for (const auto& l : labels) EXPECT_EQ(text(l[0]), QString::fromUtf8(l[1])) << l[0];

  QStringList doseUnits, rateUnits;
  for (int i = 0; i < list("calc_cmb_01")->count(); ++i)
    doseUnits << list("calc_cmb_01")->itemText(i);
  for (int i = 0; i < list("calc_cmb_02")->count(); ++i)
    rateUnits << list("calc_cmb_02")->itemText(i);
  // The order matters as well as the wording: pick() and RateCase::unit address these entries by
  // index.
  EXPECT_EQ(doseUnits, (QStringList{"mkg/kg/min", "mg/kg/min", "mkg/min", "mg/min"}));
  EXPECT_EQ(rateUnits, (QStringList{"ml/h", "gut/min"}));
  EXPECT_EQ(list("calc_cmb_01")->currentIndex(), 0);
  EXPECT_EQ(list("calc_cmb_02")->currentIndex(), 0);
  EXPECT_FALSE(list("calc_cmb_01")->isEditable());

  EXPECT_EQ(text("calc_btn_clear"), "Очистить");
  EXPECT_EQ(text("calc_btn_close"), "Закрыть");
  EXPECT_EQ(find("calc_btn_clear")->size(), QSize(169, 41));
  EXPECT_EQ(find("calc_btn_close")->size(), QSize(169, 41));
  EXPECT_LT(find("calc_btn_clear")->x(), find("calc_btn_close")->x());
  // This page has no information button, and the lookup of an absent name gives null.
  EXPECT_EQ(find("calc_btn_rules"), nullptr);
}

// One row per field. The expected texts are what the field shows, with comma and two decimals, not
// the keys typed.
struct FieldLimits {
  const char* field;
  const char* radio;    // turns the field's group on, or null
  const char* step;     // shown after one step up from 0
  const char* maximum;  // shown after a too large number loses the focus
  int maxLength;
};

const FieldLimits kLimits[] = {
    {"calc_edit_01", "calc_radio_01", "0,01", "100,00", 8},
    {"calc_edit_02", "calc_radio_01", "0,10", "500,00", 8},
    {"calc_edit_03", "calc_radio_02", "0,10", "10000,00", 8},
    {"calc_edit_04", "calc_radio_02", "1,00", "1000,00", 8},
    {"calc_edit_05", nullptr, "1,00", "1000,00", 8},
    {"calc_edit_06", nullptr, "1,00", "500,00", 3},
    {"calc_edit_07", "calc_radio_03", "0,01", "1000,00", 8},
    {"calc_edit_08", "calc_radio_04", "0,01", "1000,00", 8},
};

TEST_F(DosesPageTest, EachFieldHasItsStepLengthAndMaximum) {
  for (const FieldLimits& f : kLimits) {
    // The rows run in order and the modes carry over, so each field that belongs to a mode turns
    // its own group on first.
    if (f.radio) clickRadio(f.radio);
    tarvolin::DecimalSpinEdit* e = field(f.field);
    e->setFocus();
    // Each field is visited once and still holds 0 here, so the text after one step up equals the
    // step itself.
    QTest::keyClick(e, Qt::Key_Up);
    EXPECT_EQ(e->text(), f.step) << f.field;
    type(f.field, "987654321");
    // The length limits typing only. calc_edit_06 accepts "987" of the nine digits, then shows
    // "500,00" on losing the focus, which is longer than its three characters.
    EXPECT_EQ(e->text(), QStringLiteral("987654321").left(f.maxLength)) << f.field;
    focusOn("calc_btn_clear");
    EXPECT_EQ(e->text(), f.maximum) << f.field;
    // Below the range the field falls back to its minimum, 0, also only when the focus leaves.
    type(f.field, "-5");
    focusOn("calc_btn_clear");
    EXPECT_EQ(e->text(), "0,00") << f.field;
  }
}

// The inputs are typed as text. The stock panels depend on the first two only, while the diluted
// ones also use the solvent.
struct SolutionCase {
  const char* percent;
  const char* volume;
  const char* solvent;
  const char* stock[4];    // calc_panel_03 .. 06
  const char* diluted[4];  // calc_panel_12 .. 15
};

const SolutionCase kSolutions[] = {
    // The micrograms switch to the short exponent form from a million on.
    {"1",
     "100",
     "0",
     {"1000,00 mg", "1E06 mkg", "10,00 mg/ml", "10000,00 mkg/ml"},
     {"1,00 %", "100,00 ml", "10,00 mg/ml", "10000,00 mkg/ml"}},
    {"1",
     "10",
     "0",
     {"100,00 mg", "100000,00 mkg", "10,00 mg/ml", "10000,00 mkg/ml"},
     {"1,00 %", "10,00 ml", "10,00 mg/ml", "10000,00 mkg/ml"}},
    {"1",
     "10",
     "90",
     {"100,00 mg", "100000,00 mkg", "10,00 mg/ml", "10000,00 mkg/ml"},
     {"0,10 %", "100,00 ml", "1,00 mg/ml", "1000,00 mkg/ml"}},
    {"40",
     "500",
     "0",
     {"200000,00 mg", "2E08 mkg", "400,00 mg/ml", "400000,00 mkg/ml"},
     {"40,00 %", "500,00 ml", "400,00 mg/ml", "400000,00 mkg/ml"}},
};

// One percent is 10 mg/ml. For 1 %, 10 ml and 90 ml of solvent the stock holds 100 mg; spread over
// 100 ml that gives 1 mg/ml, or 0.10 %. With solvent 0 the diluted values equal the stock.
TEST_F(DosesPageTest, SolutionStockAndItsDilution) {
  for (const SolutionCase& c : kSolutions) {
    // A zero input leaves old results standing, so without this a panel could still show the
    // previous row's value and hide a step that did not run.
    click("calc_btn_clear");
    type("calc_edit_01", QString::fromUtf8(c.percent));
    type("calc_edit_02", QString::fromUtf8(c.volume));
    type("calc_edit_05", QString::fromUtf8(c.solvent));
    const QStringList stock{text("calc_panel_03"), text("calc_panel_04"), text("calc_panel_05"),
                            text("calc_panel_06")};
    const QStringList diluted{text("calc_panel_12"), text("calc_panel_13"), text("calc_panel_14"),
                              text("calc_panel_15")};
    EXPECT_EQ(stock, (QStringList{c.stock[0], c.stock[1], c.stock[2], c.stock[3]}))
        << c.percent << " % " << c.volume << " ml";
    EXPECT_EQ(diluted, (QStringList{c.diluted[0], c.diluted[1], c.diluted[2], c.diluted[3]}))
        << c.percent << " % " << c.volume << " ml + " << c.solvent;
    // The lyophilisate panels belong to the other mode and must keep their caption.
    EXPECT_EQ(text("calc_panel_08"), "0,00 %");
  }
}

// The volume is missing, so the stock cannot be computed, and the dilution and rate that build on
// it must not be written either, though solvent and body mass are present.
TEST_F(DosesPageTest, PartialSolutionEntryWritesNothing) {
  type("calc_edit_01", "1");
  type("calc_edit_05", "10");
  type("calc_edit_06", "70");
  EXPECT_EQ(results(), captions());
}

// 1000 mg in 20 ml give 50 mg/ml, which is 5 %. The further solvent in calc_edit_05 stays 0, so
// the diluted panels repeat the stock and the volume remains 20 ml.
TEST_F(DosesPageTest, LyophilisateStockAndItsDilution) {
  clickRadio("calc_radio_02");
  type("calc_edit_03", "1000");
  EXPECT_EQ(results(), captions());  // no solvent yet
  type("calc_edit_04", "20");
  EXPECT_EQ(text("calc_panel_08"), "5,00 %");
  EXPECT_EQ(text("calc_panel_09"), "50,00 mg/ml");
  EXPECT_EQ(text("calc_panel_10"), "50000,00 mkg/ml");
  EXPECT_EQ(text("calc_panel_12"), "5,00 %");
  EXPECT_EQ(text("calc_panel_13"), "20,00 ml");
  EXPECT_EQ(text("calc_panel_14"), "50,00 mg/ml");
  EXPECT_EQ(text("calc_panel_15"), "50000,00 mkg/ml");
  // The solution's own panels are not written in this mode.
  EXPECT_EQ(text("calc_panel_03"), "0,00 mg");
  EXPECT_EQ(text("calc_panel_06"), "0,00 mkg/ml");
}

// The unit is an index into calc_cmb_01; the other members are the typed dose and the full
// expected panel texts, units included.
struct RateCase {
  int unit;  // calc_cmb_01
  const char* dose;
  const char* rate;
  const char* drops;
  const char* duration;
};

// 0.2 % in 50 ml, 70 kg.
const RateCase kRates[] = {
    {0, "5", "10,50 ml/h", "3,50 gut/min", "00d, 04h : 45m"},
    {1, "0,01", "21,00 ml/h", "7,00 gut/min", "00d, 02h : 22m"},
    {2, "350", "10,50 ml/h", "3,50 gut/min", "00d, 04h : 45m"},
    {3, "0,05", "1,50 ml/h", "0,50 gut/min", "01d, 09h : 20m"},
    // A leading minus counts while the field has the focus: one minus sign
    // before each result, the duration's too.
    {0, "-5", "-10,50 ml/h", "-3,50 gut/min", "-00d, 04h : 45m"},
    {0, "-0,01", "-0,02 ml/h", "-0,01 gut/min", "-99d, 04h : 57m"},
};

// First row: 5 mkg/kg/min for 70 kg is 350 mkg/min, or 21000 mkg/h; divided by 2000 mkg/ml that is
// 10.5 ml/h. A third of it gives 3.5 gut/min. 50 ml last 4.76 h, shown as 04h : 45m because the
// minutes are cut off, not rounded.
TEST_F(DosesPageTest, RateFromDoseInEveryUnit) {
  enterStockAndPatient();
  // Stock and patient are entered once and stay valid. After pick() the old dose is briefly read
  // in the new unit, so the panels are checked only after the new dose is typed.
  for (const RateCase& c : kRates) {
    pick("calc_cmb_01", c.unit);
    type("calc_edit_07", QString::fromUtf8(c.dose));
    EXPECT_EQ(text("calc_panel_18"), c.rate) << c.unit;
    EXPECT_EQ(text("calc_panel_19"), c.drops) << c.unit;
    EXPECT_EQ(text("calc_panel_25"), c.duration) << c.unit;
  }
  // The dose-from-rate panels are not touched in this mode.
  EXPECT_EQ(text("calc_panel_21"), "0,00 mkg/kg/min");
  EXPECT_EQ(text("calc_panel_24"), "0,00 mg/min");
}

// 350 mkg/kg/min for 70 kg is 24500 mkg/min, hence 735 ml/h at 2000 mkg/ml. Read as 350 mkg/min,
// the same number is 70 times less, 10.5 ml/h, and no field was edited in between.
TEST_F(DosesPageTest, ChangingTheUnitAloneRecomputes) {
  enterStockAndPatient();
  type("calc_edit_07", "350");
  EXPECT_EQ(text("calc_panel_18"), "735,00 ml/h");  // 350 mkg/kg/min
  pick("calc_cmb_01", 2);
  EXPECT_EQ(text("calc_panel_18"), "10,50 ml/h");  // 350 mkg/min
}

// 21 ml/h at 2000 mkg/ml deliver 42000 mkg/h, or 700 mkg/min, which is 10 mkg/kg/min for 70 kg.
// One gut/min equals 3 ml/h, so 21 gut/min count as 63 ml/h and triple all four doses.
TEST_F(DosesPageTest, DoseFromRateInGutMinIsThreeTimesTheDoseInMlH) {
  enterStockAndPatient();
  clickRadio("calc_radio_04");
  type("calc_edit_08", "21");
  const QStringList perHour{text("calc_panel_21"), text("calc_panel_22"), text("calc_panel_23"),
                            text("calc_panel_24")};
  EXPECT_EQ(perHour,
            (QStringList{"10,00 mkg/kg/min", "0,01 mg/kg/min", "700,00 mkg/min", "0,70 mg/min"}));
  pick("calc_cmb_02", 1);
  const QStringList drops{text("calc_panel_21"), text("calc_panel_22"), text("calc_panel_23"),
                          text("calc_panel_24")};
  EXPECT_EQ(drops,
            (QStringList{"30,00 mkg/kg/min", "0,03 mg/kg/min", "2100,00 mkg/min", "2,10 mg/min"}));
  // The rate-from-dose panels are not touched in this mode.
  EXPECT_EQ(text("calc_panel_18"), "0,00 ml/h");
  EXPECT_EQ(text("calc_panel_25"), "00 h : 00 m");
}

// Zero mass stops the whole rate or dose step in both modes, while the stock and dilution steps do
// not look at it.
TEST_F(DosesPageTest, BodyMassZeroComputesNoRateAndNoDose) {
  type("calc_edit_01", "0,2");
  type("calc_edit_02", "50");
  type("calc_edit_07", "5");
  EXPECT_EQ(text("calc_panel_18"), "0,00 ml/h");
  EXPECT_EQ(text("calc_panel_25"), "00 h : 00 m");
  clickRadio("calc_radio_04");
  type("calc_edit_08", "21");
  // Not even the per-minute doses, which do not need the mass.
  EXPECT_EQ(text("calc_panel_23"), "0,00 mkg/min");
  EXPECT_EQ(text("calc_panel_24"), "0,00 mg/min");
  EXPECT_EQ(text("calc_panel_21"), "0,00 mkg/kg/min");
  EXPECT_EQ(text("calc_panel_12"), "0,20 %");  // the stock steps still apply
}

// Zero counts as "not entered": the steps that need the input are skipped and their panels keep
// the last values. Only Clear or reopening the page brings the captions back.
TEST_F(DosesPageTest, AnInputBackToZeroKeepsEveryResult) {
  enterStockAndPatient();
  type("calc_edit_07", "5");
  ASSERT_EQ(text("calc_panel_18"), "10,50 ml/h");
  const QStringList before = results();
  type("calc_edit_01", "0");
  EXPECT_EQ(results(), before);
  type("calc_edit_01", "");  // an empty text reads as 0
  EXPECT_EQ(results(), before);
  // The concentration is restored first, so that the last check depends on the zero body mass
  // alone.
  type("calc_edit_01", "0,2");
  type("calc_edit_06", "0");
  EXPECT_EQ(results(), before);
}

// A mode click only changes which groups are enabled. The stock and rate computed before stay on
// show until an input change runs the steps of the new modes.
TEST_F(DosesPageTest, SwitchingAModeChangesNoResultUntilAnInputChanges) {
  enterStockAndPatient();
  type("calc_edit_07", "5");
  const QStringList before = results();
  clickRadio("calc_radio_02");
  clickRadio("calc_radio_04");
  EXPECT_EQ(results(), before);
  expectModes(false, false);
  // The next change recomputes in the new modes; with the lyophilisate still
  // empty there is nothing to compute yet.
  type("calc_edit_08", "21");
  EXPECT_EQ(results(), before);
  // 100 mg in 50 ml is again 2 mg/ml, or 0.2 %, so the rate of 21 typed earlier now yields 10
  // mkg/kg/min without being typed again.
  type("calc_edit_03", "100");
  type("calc_edit_04", "50");
  EXPECT_EQ(text("calc_panel_08"), "0,20 %");
  EXPECT_EQ(text("calc_panel_21"), "10,00 mkg/kg/min");
  EXPECT_EQ(text("calc_panel_03"), "100,00 mg");  // the solution step no longer runs
}

// Also covers clicks on a button that is already checked, which must not uncheck it, and shows
// that one pair never alters the other.
TEST_F(DosesPageTest, RadioClicksKeepExactlyOneOfEachPairChecked) {
  clickRadio("calc_radio_01");  // already checked: stays checked
  expectModes(true, true);
  clickRadio("calc_radio_03");
  expectModes(true, true);
  clickRadio("calc_radio_02");
  expectModes(false, true);
  clickRadio("calc_radio_02");
  expectModes(false, true);
  clickRadio("calc_radio_04");
  expectModes(false, false);
  clickRadio("calc_radio_01");
  clickRadio("calc_radio_03");
  expectModes(true, true);
}

// Visits all four modes in turn. Results survive a mode switch, so the panels of both halves of
// each pair are filled at the same time before Clear is pressed.
TEST_F(DosesPageTest, ClearRestoresTheFreshStateWithoutMovingTheFocus) {
  enterStockAndPatient();
  type("calc_edit_05", "10");
  pick("calc_cmb_01", 1);
  type("calc_edit_07", "0,01");
  clickRadio("calc_radio_02");
  type("calc_edit_03", "1000");
  type("calc_edit_04", "20");
  clickRadio("calc_radio_04");
  pick("calc_cmb_02", 1);
  type("calc_edit_08", "21");
  // Guards the test itself: a panel still at its caption would pass the later comparison without
  // Clear having done anything.
  for (const Caption& c : kCaptions) ASSERT_NE(text(c.panel), c.text) << c.panel;

  // calc_edit_05 is enabled in every mode, so the mode change made by Clear cannot take the focus
  // away from it.
  focusOn("calc_edit_05");
  click("calc_btn_clear");
  EXPECT_EQ(fieldTexts(), kFreshFields);
  EXPECT_EQ(results(), captions());
  EXPECT_EQ(list("calc_cmb_01")->currentIndex(), 0);
  EXPECT_EQ(list("calc_cmb_02")->currentIndex(), 0);
  expectModes(true, true);
  EXPECT_TRUE(field("calc_edit_05")->hasFocus());
  // The stored values are checked besides the texts, since the calculation works with numbers.
  for (const char* f : kFields) EXPECT_EQ(field(f)->value(), 0.0) << f;
}

// While the field is being edited, 150 % is used as typed: 1500 mg/ml times 10 ml is 15000 mg.
// Leaving the field limits it to 100 and this change recomputes, giving 10000 mg.
TEST_F(DosesPageTest, ANumberAboveTheMaximumCountsUntilTheFocusLeaves) {
  // The volume goes in first so that the focus is still in calc_edit_01 when its results are read.
  type("calc_edit_02", "10");
  type("calc_edit_01", "150");
  EXPECT_EQ(text("calc_edit_01"), "150");
  EXPECT_EQ(text("calc_panel_03"), "15000,00 mg");
  EXPECT_EQ(text("calc_panel_04"), "1,5E07 mkg");
  EXPECT_EQ(text("calc_panel_05"), "1500,00 mg/ml");
  EXPECT_EQ(text("calc_panel_06"), "1,5E06 mkg/ml");
  focusOn("calc_edit_02");
  EXPECT_EQ(text("calc_edit_01"), "100,00");
  EXPECT_EQ(text("calc_panel_03"), "10000,00 mg");
  EXPECT_EQ(text("calc_panel_04"), "1E07 mkg");
  EXPECT_EQ(text("calc_panel_05"), "1000,00 mg/ml");
  EXPECT_EQ(text("calc_panel_06"), "1E06 mkg/ml");
}

// The reset happens on opening, not on closing. A non-default mode is left behind so that the
// modes are covered as well as the numbers.
TEST_F(DosesPageTest, LeavingAndComingBackResetsThePage) {
  enterStockAndPatient();
  type("calc_edit_07", "5");
  clickRadio("calc_radio_02");
  click("calc_btn_close");
  EXPECT_EQ(frm_main->PageIndex(), 0);
  // The bar has to come to rest before its group state is read.
  ASSERT_TRUE(WaitUntil([this] { return atRest(); }));
  EXPECT_EQ(bar()->state(1), tarvolin::FrameBar::GroupState::Closed);
  EXPECT_EQ(text("calc_panel_18"), "10,50 ml/h");  // the page left keeps its entries

  clickTitle(1);
  click("sSpeedButton2");
  EXPECT_EQ(fieldTexts(), kFreshFields);
  EXPECT_EQ(results(), captions());
  expectModes(true, true);
  EXPECT_TRUE(WaitUntil([this] { return field("calc_edit_01")->hasFocus(); }));
}

TEST_F(DosesPageTest, LongResultsDoNotWidenThePage) {
  type("calc_edit_01", "99,99");
  type("calc_edit_02", "499,99");
  type("calc_edit_06", "1");
  clickRadio("calc_radio_04");
  type("calc_edit_08", "999,99");
  pick("calc_cmb_02", 1);
  // Makes sure the long text is really on show before the size is measured.
  ASSERT_EQ(text("calc_panel_21"), "4,99945E07 mkg/kg/min");
  // A layout's minimum can grow with the text of its widgets. Staying within 798 by 509 shows that
  // the panels do not pass their longer text on to the page.
  const QSize min = find("pages_calc")->minimumSizeHint();
  EXPECT_LE(min.width(), 798);
  EXPECT_LE(min.height(), 509);
}

}  // namespace
