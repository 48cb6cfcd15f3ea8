// A field's limit and filter hold however the user's text enters it: paste
// key, the context menu's Paste, a drop and an input method's commit, into the
// APACHE II correction input (5 characters) and the body mass of the doses
// page (3 characters, whose program text "0,00" is longer than that).
#include <QAbstractSpinBox>

#include "button_edit.h"
#include "main_window_fixture.h"
#include "separator_scope.h"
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
  QString shown;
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
        EXPECT_EQ(edit->text(), c.shown);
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
      {false, "9999", Local("0,00")},  // the program's longer text does not widen the limit
      {true, "9999", ""},
      {true, "75", "75"},
      // the other separator is the program's, as typed
      {true, OtherSeparator("7,5"), Local("7,5")},
      {true, "7a", ""},
      {true, "1,2,", ""},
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

// What the user types or pastes into the correction input stays within its
// five characters whatever the program wrote there before: "-2,108" typed
// gives "-2,10" after the dialog wrote "-2,108" as well as before, so the
// same keys always give the same weight. Only undo brings a longer text back.
class CorrectionLimitTest : public EntryLimitsTest {
 protected:
  tarvolin::ButtonEdit* correction() {
    frm_main->SelectPage(0);
    frm_main->SelectPage(6);
    auto* c = find<tarvolin::ButtonEdit>("apacheII_cmb_15");
    if (c) c->setFocus();
    return c;
  }
  // Selects the whole text and types over it, key by key.
  static void typeOver(QLineEdit* edit, const QString& keys) {
    edit->selectAll();
    QTest::keyClicks(edit, keys);
  }
  static void undoFromMenu(QLineEdit* edit) {
    const bool opened = text_entry::withContextMenu(edit, [](QMenu& menu) {
      const QString undoText = QLineEdit::tr("&Undo");  // in whatever language Qt's texts are
      for (QAction* a : menu.actions()) {
        if (a->isEnabled() && a->text().startsWith(undoText)) {
          menu.setActiveAction(a);
          QTest::keyClick(&menu, Qt::Key_Return);
          return;
        }
      }
      ADD_FAILURE() << "no enabled Undo in the menu";
    });
    EXPECT_TRUE(opened);
  }
};

TEST_F(CorrectionLimitTest, TypingAfterTheProgramWroteTheSameTextStaysWithinTheLimit) {
  for (const char* before : {"0", "-2,108", "-1,684"}) {
    SCOPED_TRACE(before);
    auto* edit = correction();
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromUtf8(before));  // as the dialog writes it
    typeOver(edit, QStringLiteral("-2,108"));
    EXPECT_EQ(edit->text(), "-2,10");
    // Erased and typed again: the same.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("-2,108"));
    EXPECT_EQ(edit->text(), "-2,10");
  }
}

TEST_F(CorrectionLimitTest, UndoBringsTheProgramTextBackButTypingAfterItDoesNot) {
  auto* edit = correction();
  ASSERT_NE(edit, nullptr);
  edit->setText(QStringLiteral("-2,108"));
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), "");
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "-2,108");
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // redo
  EXPECT_EQ(edit->text(), "");
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "-2,108");
  // After the undo, the text it brought back is no way in for typing.
  typeOver(edit, QStringLiteral("-2,108"));
  EXPECT_EQ(edit->text(), "-2,10");
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, QStringLiteral("8"));
  EXPECT_EQ(edit->text(), "-2,18");
  QTest::keyClicks(edit, QStringLiteral("8"));
  EXPECT_EQ(edit->text(), "-2,18");

  // The context menu's Undo brings it back as the key does.
  edit->setText(QStringLiteral("-2,108"));
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  ASSERT_EQ(edit->text(), "");
  undoFromMenu(edit);
  EXPECT_EQ(edit->text(), "-2,108");
}

TEST_F(CorrectionLimitTest, APasteOfTheProgramTextIsRefusedAsAnyLongerPaste) {
  for (auto paste : {text_entry::pasteByKeys, text_entry::pasteFromMenu}) {
    auto* edit = correction();
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("-2,108"));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    paste(edit, QStringLiteral("-2,108"));
    EXPECT_EQ(edit->text(), "");
    // Over the selected program text as well.
    edit->setText(QStringLiteral("-2,108"));
    edit->selectAll();
    paste(edit, QStringLiteral("-2,108"));
    EXPECT_EQ(edit->text(), "-2,108");  // refused: the program's text stays
    edit->selectAll();
    paste(edit, QStringLiteral("-2,10"));
    EXPECT_EQ(edit->text(), "-2,10");
  }
}

// The same holds in a spin field: the body mass takes three characters, and
// typing the program's "0,00" over it does not get the fourth.
TEST_F(EntryLimitsTest, SpinFieldTypingStaysWithinItsLimitAfterTheProgramText) {
  frm_main->SelectPage(7);
  auto* field = find<QAbstractSpinBox>("calc_edit_06");
  ASSERT_NE(field, nullptr);
  field->setFocus();
  QLineEdit* edit = text_entry::lineEditOf(field);
  ASSERT_EQ(edit->text(), Local("0,00"));
  edit->selectAll();
  QTest::keyClicks(field, Local("0,00"));
  EXPECT_EQ(edit->text(), Local("0,0"));
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), Local("0,00"));  // undo goes back to the program's text
}

}  // namespace
