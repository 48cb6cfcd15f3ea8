// A field's limit and filter hold however the user's text enters it: paste
// key, the context menu's Paste, a drop and an input method's commit, into the
// APACHE II correction input (5 characters) and the body mass of the doses
// page (3 characters, whose program text "0,00" is longer than that).
#include <QAbstractSpinBox>

#include "button_edit.h"
#include "main_window_fixture.h"
#include "text_entry.h"

namespace {

struct EntryWay {
  const char* name;
  void (*enter)(QWidget* field, const QString& text);
};

const EntryWay kWays[] = {
    {"paste key", text_entry::pasteByKeys},
    {"menu Paste", text_entry::pasteFromMenu},
    {"drop", text_entry::drop},
    {"input method", text_entry::commitByInputMethod},
};

struct EntryCase {
  bool emptied;  // erased by the user first; else the program's text, all selected
  QString entered;
  const char* shown;
};

class EntryLimitsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    frm_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
  }

  // Runs every case through every way, the page opened afresh for each so
  // that the field starts from the program's text.
  void check(const std::function<QWidget*()>& openField, const std::vector<EntryCase>& cases,
             bool takesDrops) {
    for (const EntryWay& way : kWays) {
      if (!takesDrops && way.enter == &text_entry::drop) continue;
      for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(way.name) + ": " + c.entered.left(12).toStdString());
        QWidget* field = openField();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QLineEdit* edit = text_entry::lineEditOf(field);
        edit->selectAll();
        if (c.emptied) QTest::keyClick(field, Qt::Key_Backspace);
        way.enter(field, c.entered);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
      }
    }
  }
};

TEST_F(EntryLimitsTest, CorrectionInputTakesAtMostFiveCharactersAnyWay) {
  const std::vector<EntryCase> cases = {
      {false, "123456", "0"},
      {false, QString(100000, u'7'), "0"},
      {true, "123456", ""},
      {true, "-1,68", "-1,68"},
  };
  check(
      [this]() -> QWidget* {
        frm_main->SelectPage(0);
        frm_main->SelectPage(6);
        return find<tarvolin::ButtonEdit>("apacheII_cmb_15");
      },
      cases, true);
}

TEST_F(EntryLimitsTest, BodyMassTakesAtMostThreeCharactersAndOnlyANumberAnyWay) {
  const std::vector<EntryCase> cases = {
      {false, "9999", "0,00"},  // the program's longer text does not widen the limit
      {true, "9999", ""},      {true, "75", "75"},
      {true, "7.5", "7,5"},  // a point is the decimal separator, as typed
      {true, "7a", ""},        {true, "1,2,", ""},
  };
  check(
      [this]() -> QWidget* {
        frm_main->SelectPage(0);
        frm_main->SelectPage(7);
        return find<QAbstractSpinBox>("calc_edit_06");
      },
      cases, false);
  // A spin field, like every Qt spin box, takes no drop at all.
  auto* field = find<QAbstractSpinBox>("calc_edit_06");
  EXPECT_FALSE(field->acceptDrops());
  EXPECT_FALSE(text_entry::lineEditOf(field)->acceptDrops());
}

// The program's own writes are never cut, and the user can still shorten
// them: the limit only refuses what the user adds.
TEST_F(EntryLimitsTest, ProgramTextStaysWholeAndTheUserMayShortenIt) {
  frm_main->SelectPage(6);
  auto* correction = find<tarvolin::ButtonEdit>("apacheII_cmb_15");
  ASSERT_NE(correction, nullptr);
  correction->setText(QStringLiteral("-12,3456"));
  EXPECT_EQ(correction->text(), "-12,3456");
  correction->setFocus();
  correction->end(false);
  text_entry::commitByInputMethod(correction, QStringLiteral("7"));
  EXPECT_EQ(correction->text(), "-12,3456");
  QTest::keyClick(correction, Qt::Key_Backspace);
  EXPECT_EQ(correction->text(), "-12,345");
  QTest::keyClick(correction, Qt::Key_Z, Qt::ControlModifier);  // undo brings back the program's
  EXPECT_EQ(correction->text(), "-12,3456");
  QTest::keyClick(correction, Qt::Key_7);
  EXPECT_EQ(correction->text(), "-12,3456");
}

}  // namespace
