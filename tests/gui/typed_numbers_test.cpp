// The numbers the calculator pages compute with are the numbers their fields
// show: a typed point is the decimal separator whatever the locale, and a
// value stepped by the arrows is exactly the value shown, so either gives the
// page that typing the shown text gives.
#include <QAbstractSpinBox>

#include "main_window_fixture.h"
#include "separator_scope.h"
#include "system_locale.h"

namespace {

class TypedNumbersTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    frm_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
  }

  // "sSpeedButton1" the acid-base page, "sSpeedButton2" the doses page.
  void openCalculator(const char* button) {
    if (bar()->state(1) != tarvolin::FrameBar::GroupState::Open) clickTitle(1);
    click(button);
  }
  QAbstractSpinBox* field(const char* name) const { return find<QAbstractSpinBox>(name); }
  void type(const char* name, const QString& keys) {
    QAbstractSpinBox* e = field(name);
    ASSERT_NE(e, nullptr) << name;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, keys);
  }
  void stepUp(const char* name, int presses) {
    QAbstractSpinBox* e = field(name);
    ASSERT_NE(e, nullptr) << name;
    e->setFocus();
    for (int i = 0; i < presses; ++i) QTest::keyClick(e, Qt::Key_Up);
  }
  void leaveTo(const char* name) {
    field(name)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  // Every text and range indicator the current page shows.
  QStringList shown() const {
    QStringList out;
    for (QLabel* l : frm_main->pages->currentWidget()->findChildren<QLabel*>()) {
      out << l->objectName() + "=" + l->text() + "|" + l->property("indicator").toString();
    }
    return out;
  }
};

// Typed with the other separator, a number is the program's: a point in the
// comma's program (or a comma in the point's, in the run whose settings say
// ".").
TEST_F(TypedNumbersTest, OtherSeparatorTypedIntoThePhFieldIsTheSeparator) {
  openCalculator("sSpeedButton1");
  type("kos_edit_02", "140");
  type("kos_edit_03", "104");
  type("kos_edit_04", "40");
  type("kos_edit_01", OtherSeparator("7,35"));
  EXPECT_EQ(text("kos_edit_01"), Local("7,35"));
  leaveTo("kos_edit_02");
  EXPECT_EQ(text("kos_edit_01"), Local("7,35"));  // not 735, limited to 8,00
  const QStringList withOther = shown();
  type("kos_edit_01", Local("7,35"));
  leaveTo("kos_edit_02");
  EXPECT_EQ(shown(), withOther);
}

TEST_F(TypedNumbersTest, CommaTypedWithThePointSeparatorIsThePoint) {
  SeparatorScope point(".");
  openCalculator("sSpeedButton2");
  type("calc_edit_01", "0,2");
  type("calc_edit_02", "140,5");
  EXPECT_EQ(text("calc_edit_02"), "140.5");
  type("calc_edit_06", "70");
  type("calc_edit_07", "5");
  leaveTo("calc_edit_06");
  EXPECT_EQ(text("calc_edit_01"), "0.2");
  EXPECT_EQ(text("calc_edit_02"), "140.5");  // not 1405, limited to 500.00
  EXPECT_EQ(text("calc_panel_13"), "140.50 ml");
  const QStringList withComma = shown();
  type("calc_edit_01", "0.2");
  type("calc_edit_02", "140.5");
  leaveTo("calc_edit_06");
  EXPECT_EQ(shown(), withComma);
}

TEST_F(TypedNumbersTest, PhSteppedTo745ComputesAsTyped745) {
  openCalculator("sSpeedButton1");
  type("kos_edit_02", "140");
  type("kos_edit_03", "104");
  type("kos_edit_04", "40");
  ASSERT_EQ(text("kos_edit_01"), Local("6,00"));
  stepUp("kos_edit_01", 145);
  EXPECT_EQ(text("kos_edit_01"), Local("7,45"));
  EXPECT_EQ(text("kos_panel_res"), "Метаболический алкалоз");
  const QStringList stepped = shown();
  type("kos_edit_01", Local("7,45"));
  EXPECT_EQ(shown(), stepped);
}

TEST_F(TypedNumbersTest, ConcentrationSteppedTo048ComputesAsTyped048) {
  openCalculator("sSpeedButton2");
  type("calc_edit_02", "50");
  type("calc_edit_06", "70");
  type("calc_edit_07", "5");  // mkg/kg/min
  stepUp("calc_edit_01", 48);
  EXPECT_EQ(text("calc_edit_01"), Local("0,48"));
  EXPECT_EQ(text("calc_panel_18"), Local("4,38 ml/h"));
  const QStringList stepped = shown();
  type("calc_edit_01", Local("0,48"));
  EXPECT_EQ(shown(), stepped);
}

// The program computes with the separator of the user's settings: the C
// locale here gives the Russian comma; on Windows the regional settings give
// theirs, "," for a Russian user, or the one the run sets
// (TARVOLIN_WINE_DECIMAL, the second run under Wine), so that run proves it
// ran with the point.
TEST_F(TypedNumbersTest, TheSeparatorIsTheUsersSetting) {
#ifdef _WIN32
  const QString expected = qEnvironmentVariable("TARVOLIN_WINE_DECIMAL", QStringLiteral(","));
#else
  const QString expected = QStringLiteral(",");
#endif
  EXPECT_EQ(tarvolin::SystemDecimalSeparator(), expected);
  EXPECT_EQ(QString::fromStdString(tarvolin::DecimalSeparator()), expected);
}

}  // namespace
