// The decimal and integer spin fields driven as the user drives them: real
// key presses, wheel notches, arrow clicks and focus moving to another field.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <limits>
#include <memory>

#include "decimal_spin_edit.h"
#include "integer_spin_edit.h"
#include "number_format.h"
#include "separator_scope.h"

namespace tarvolin {
namespace {

// A shown, active window holding both kinds of field and a plain line edit
// that takes the focus away from them.
class SpinEditTest : public ::testing::Test {
 protected:
  // The three fields are children of host_, which deletes them, so the raw pointers are good for
  // as long as host_ lives. The window has to be active before a test starts, because a widget in
  // an inactive window does not get the keyboard focus.
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host_.get());
    decimal_ = new DecimalSpinEdit(host_.get());
    integer_ = new IntegerSpinEdit(host_.get());
    other_ = new QLineEdit(host_.get());
    layout->addWidget(decimal_);
    layout->addWidget(integer_);
    layout->addWidget(other_);
    host_->show();
    host_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host_.get()));
  }

  // Moves the focus and lets the pending events run before checking it. A failed ASSERT returns
  // from this helper alone, so the calling test carries on.
  static void focus(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->hasFocus());
  }

  void leave(QWidget* field) {
    focus(field);
    focus(other_);
  }

  // Replaces the whole text by typing; an empty `keys` just erases it.
  static void retype(QAbstractSpinBox* field, const QString& keys) {
    // The first accepted key replaces the selected text. Keys are sent straight to the field, so
    // it need not have the focus.
    field->selectAll();
    if (keys.isEmpty()) {
      // With no keys to type the old text would just stay selected, so it is erased by hand.
      QTest::keyClick(field, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(field, keys);
    }
  }

  // Sends one wheel event to the middle of the field. The angle is in eighths of a degree, so 120
  // is one notch of a common wheel and a negative angle turns it down. sendEvent() returns after
  // the field has handled the event, so the text can be checked at once.
  static void wheel(QWidget* field, int angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF pos(field->width() / 2.0, field->height() / 2.0);
    QWheelEvent event(pos, field->mapToGlobal(pos), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(field, &event);
  }

  // Asks the field's style where the arrow is and clicks its centre, so the tests hold for
  // whatever style is in use. The option is filled in by hand because the field's own
  // initStyleOption() is protected.
  static void clickArrow(QAbstractSpinBox* field, QStyle::SubControl arrow) {
    QStyleOptionSpinBox opt;
    opt.initFrom(field);
    opt.subControls = QStyle::SC_All;
    opt.buttonSymbols = field->buttonSymbols();
    // Both directions are marked as enabled whatever the value is; the option serves to find the
    // arrow, and the field itself decides whether to step.
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    opt.frame = field->hasFrame();
    const QRect r = field->style()->subControlRect(QStyle::CC_SpinBox, &opt, arrow, field);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, r.center());
  }

  std::unique_ptr<QWidget> host_;
  DecimalSpinEdit* decimal_ = nullptr;
  IntegerSpinEdit* integer_ = nullptr;
  QLineEdit* other_ = nullptr;
};

// ---- Decimal field ----

struct TypingCase {
  // 0 means no limit. Otherwise the sign and the separator count as characters too: with 3, the
  // keys "-1,5" leave "-1,".
  int maxLength;
  const char* keys;
  const char* text;
};

// Keys are judged one by one and a refused key is skipped, so the ones after it still count:
// "1,2,3" loses its second comma and becomes "1,23", and "1e5" becomes "15".
TEST_F(SpinEditTest, DecimalTypingAcceptsDigitsOneSeparatorAndALeadingSign) {
  const TypingCase cases[] = {
      {0, "12,5", "12,5"},
      {0, "1a2b", "12"},
      {0, "1,2,3", "1,23"},
      {0, ",,5", ",5"},
      {0, "1.5", "1,5"},
      {0, "1e5", "15"},
      {0, "1.2,3", "1,23"},
      {0, ".5", ",5"},
      {0, " 7 ", "7"},
      {0, "-5", "-5"},
      {0, "+5", "+5"},
      {0, "5-", "5"},
      {0, "--5", "-5"},
      {0, "-+5", "-5"},
      {4, "12345", "1234"},
      {3, "-1,5", "-1,"},
      {8, "123,4567", "123,4567"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    decimal_->setMaxLength(c.maxLength);
    // Each case starts from an empty field, so that a leading sign or separator is typed at
    // position 0.
    retype(decimal_, "");
    QTest::keyClicks(decimal_, QString::fromLatin1(c.keys));
    EXPECT_EQ(decimal_->text(), QString::fromLatin1(c.text));
  }
}

TEST_F(SpinEditTest, DecimalSignIsAcceptedOnlyAtTheStart) {
  retype(decimal_, "25");
  QTest::keyClick(decimal_, Qt::Key_Home);
  QTest::keyClick(decimal_, Qt::Key_Minus);
  EXPECT_EQ(decimal_->text(), "-25");
  // The cursor stands after the new minus; this puts it between 2 and 5, where a sign must be
  // refused.
  QTest::keyClick(decimal_, Qt::Key_Right);
  QTest::keyClick(decimal_, Qt::Key_Plus);
  EXPECT_EQ(decimal_->text(), "-25");
  EXPECT_DOUBLE_EQ(decimal_->value(), -25);
}

TEST_F(SpinEditTest, DecimalProgramTextIsNeverCutButTypingCannotGrowIt) {
  decimal_->setRange(0, 500);
  decimal_->setMaxLength(3);
  decimal_->setValue(500);
  // Six characters against a limit of 3: the limit applies to what the user types, not to what
  // setValue() writes.
  EXPECT_EQ(decimal_->text(), "500,00");
  focus(decimal_);
  QTest::keyClick(decimal_, Qt::Key_End);
  QTest::keyClick(decimal_, Qt::Key_1);
  EXPECT_EQ(decimal_->text(), "500,00");
  QTest::keyClick(decimal_, Qt::Key_Backspace);
  EXPECT_EQ(decimal_->text(), "500,0");
  // Backspace may shorten the text, but its five characters are still over the limit, so the next
  // key is refused.
  QTest::keyClick(decimal_, Qt::Key_1);
  EXPECT_EQ(decimal_->text(), "500,0");
  QTest::keyClick(decimal_, Qt::Key_Z, Qt::ControlModifier);  // undo brings back the program's
  EXPECT_EQ(decimal_->text(), "500,00");
  QTest::keyClick(decimal_, Qt::Key_1);
  EXPECT_EQ(decimal_->text(), "500,00");
  // Replacing part of the longer text is growth beyond the limit too.
  decimal_->findChild<QLineEdit*>()->setSelection(4, 2);
  // The selection covers the two decimals. The result would be "500,1", shorter than the present
  // text but still longer than 3, so the key is refused and the selected digits stay.
  QTest::keyClick(decimal_, Qt::Key_1);
  EXPECT_EQ(decimal_->text(), "500,00");
}

TEST_F(SpinEditTest, DecimalTextThatIsNoNumberReadsZeroAtOnce) {
  const char* const texts[] = {"", "-", "+", ",", "-,"};
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    // Starts from a value other than 0, so reading 0 afterwards shows that the new text was read.
    decimal_->setValue(7);
    QSignalSpy changed(decimal_, &DecimalSpinEdit::changed);
    retype(decimal_, QString::fromLatin1(t));
    EXPECT_EQ(decimal_->text(), QString::fromLatin1(t));
    EXPECT_EQ(decimal_->value(), 0);
    // Not an exact count, since the field changes once for each accepted key: "-," takes two.
    EXPECT_GE(changed.count(), 1);
  }
}

TEST_F(SpinEditTest, DecimalEmptiedFiresOneChangeAndReadsZeroInItsHandler) {
  decimal_->setValue(7);
  QList<double> seen;
  // Records the value as a handler sees it. It must already be 0 when the signal arrives, not the
  // old 7, and one entry in the list means one signal.
  QObject::connect(decimal_, &DecimalSpinEdit::changed, [&] { seen.append(decimal_->value()); });
  retype(decimal_, "");
  EXPECT_EQ(seen, QList<double>{0.0});
}

struct FocusCase {
  double minimum, maximum;
  const char* keys;
  // The value read with the focus still in the field, which may lie outside the range.
  double whileTyping;
  const char* textAfter;
  double valueAfter;
};

TEST_F(SpinEditTest, DecimalTypedValueIsLimitedOnlyWhenTheFieldLosesTheFocus) {
  // A number within the range keeps its typed form, so "12,5" does not turn into "12,50". A
  // limited one is rewritten with two decimals. Empty text counts as 0, so it stays empty where 0
  // is allowed and becomes "6,00" where the range starts at 6.
  const FocusCase cases[] = {
      {0, 100, "150", 150, "100,00", 100},
      {0, 100, "-5", -5, "0,00", 0},
      {0, 100, "12,5", 12.5, "12,5", 12.5},  // in range: left as typed
      {0, 100, "", 0, "", 0},
      {6, 8, "", 0, "6,00", 6},  // an empty pH field rises to its minimum
      {6, 8, "9", 9, "8,00", 8},
      {0, 0, "150", 150, "150", 150},  // no limit: maximum not above minimum
      {5, 1, "150", 150, "150", 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    decimal_->setRange(c.minimum, c.maximum);
    focus(decimal_);
    retype(decimal_, QString::fromLatin1(c.keys));
    EXPECT_DOUBLE_EQ(decimal_->value(), c.whileTyping);
    // Created after the typing, so it counts just the changes caused by losing the focus.
    QSignalSpy changed(decimal_, &DecimalSpinEdit::changed);
    focus(other_);
    EXPECT_EQ(decimal_->text(), QString::fromLatin1(c.textAfter));
    EXPECT_DOUBLE_EQ(decimal_->value(), c.valueAfter);
    // One signal if leaving rewrote the text, none if the text stayed as typed.
    EXPECT_EQ(changed.count(), decimal_->text() == QString::fromLatin1(c.keys) ? 0 : 1);
  }
}

TEST_F(SpinEditTest, DecimalKeysWheelAndArrowsAddTheStep) {
  decimal_->setRange(0, 100);
  decimal_->setStep(0.1);
  decimal_->setValue(1);
  focus(decimal_);
  QTest::keyClick(decimal_, Qt::Key_Up);
  EXPECT_EQ(decimal_->text(), "1,10");
  QTest::keyClick(decimal_, Qt::Key_Down);
  QTest::keyClick(decimal_, Qt::Key_Down);
  EXPECT_EQ(decimal_->text(), "0,90");
  wheel(decimal_, 120);
  EXPECT_EQ(decimal_->text(), "1,00");
  // 240 is two notches in one event, so two steps of 0.1.
  wheel(decimal_, 240);
  EXPECT_EQ(decimal_->text(), "1,20");
  // Qt's own spin boxes take ten steps for a notch with Ctrl held, which would give 2,20 here.
  wheel(decimal_, 120, Qt::ControlModifier);  // still one step per notch
  EXPECT_EQ(decimal_->text(), "1,30");
  // The field has to keep the remainder between events: 60 and 60 together make one step, though
  // neither does alone.
  wheel(decimal_, 60);  // half a notch waits for the other half
  EXPECT_EQ(decimal_->text(), "1,30");
  wheel(decimal_, 60);
  EXPECT_EQ(decimal_->text(), "1,40");
  wheel(decimal_, -120);
  EXPECT_EQ(decimal_->text(), "1,30");
  clickArrow(decimal_, QStyle::SC_SpinBoxUp);
  EXPECT_EQ(decimal_->text(), "1,40");
  clickArrow(decimal_, QStyle::SC_SpinBoxDown);
  EXPECT_EQ(decimal_->text(), "1,30");
  // The two clicks cancel out, so the value is back at 1.3 along with the text.
  EXPECT_NEAR(decimal_->value(), 1.3, 1e-9);
}

// Another window taking over, or a popup over the field, leaves the field
// focused within its window: the typed number stays as it is until the focus
// really moves to another control.
TEST_F(SpinEditTest, TypedValueIsKeptWhileAnotherWindowOrAPopupHasTheFocus) {
  decimal_->setRange(0, 100);
  integer_->setRange(0, 300);
  const struct {
    QAbstractSpinBox* field;
    const char* typed;
    const char* limited;
  } fields[] = {{decimal_, "150", "100,00"}, {integer_, "400", "300"}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.typed);
    focus(f.field);
    retype(f.field, QString::fromLatin1(f.typed));

    // A second active window takes the keyboard focus, but the field remains the focus widget of
    // its own window. The number above the maximum must therefore stay.
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(f.field->text(), QString::fromLatin1(f.typed));
    window.hide();
    host_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host_.get()));
    // The field has to get the focus back with its window; otherwise the popup check below would
    // test nothing.
    ASSERT_TRUE(f.field->hasFocus());

    // An open menu also sends the field a focus-out event, with a popup reason, and that must not
    // limit the number either.
    QMenu menu;
    menu.addAction(QStringLiteral("x"));
    menu.popup(f.field->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(f.field->text(), QString::fromLatin1(f.typed));
    menu.close();
    QCoreApplication::processEvents();

    // Now the focus does move to another control in the same window, and the limit applies.
    focus(other_);
    EXPECT_EQ(f.field->text(), QString::fromLatin1(f.limited));
  }
}

// Only the arrow keys step; Page Up and Page Down change nothing.
TEST_F(SpinEditTest, PageKeysDoNotStep) {
  decimal_->setRange(0, 100);
  decimal_->setValue(5);
  integer_->setRange(0, 300);
  integer_->setValue(5);
  for (QAbstractSpinBox* field :
       {static_cast<QAbstractSpinBox*>(decimal_), static_cast<QAbstractSpinBox*>(integer_)}) {
    // The two field types share the base class QAbstractSpinBox, so one loop can compare the text
    // of either before and after the keys.
    const QString before = field->text();
    focus(field);
    for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_PageUp}) {
      QTest::keyClick(field, key);
      EXPECT_EQ(field->text(), before) << key;
    }
  }
  EXPECT_DOUBLE_EQ(decimal_->value(), 5);
  EXPECT_EQ(integer_->value(), 5);
}

// A step reads the text as it stands, adds the step, then limits the result at once, without
// waiting for the focus to leave.
TEST_F(SpinEditTest, DecimalStepStartsFromTheTypedNumberAndSetsTheValue) {
  decimal_->setRange(0, 100);
  decimal_->setStep(1);
  focus(decimal_);
  // Above the maximum on purpose: the step down starts from 150, not from a value already limited
  // to 100.
  retype(decimal_, "150");
  QTest::keyClick(decimal_, Qt::Key_Down);  // 149 is limited to the maximum
  EXPECT_EQ(decimal_->text(), "100,00");
  QTest::keyClick(decimal_, Qt::Key_Up);
  EXPECT_EQ(decimal_->text(), "100,00");
  retype(decimal_, "");
  QTest::keyClick(decimal_, Qt::Key_Up);  // empty reads 0
  EXPECT_EQ(decimal_->text(), "1,00");
}

// Stepping adds in binary floating point; the value held must still be the
// number shown, exactly as if it had been typed.
TEST_F(SpinEditTest, DecimalSteppedValueIsExactlyTheNumberShown) {
  decimal_->setRange(6, 8);
  decimal_->setStep(0.01);
  decimal_->setValue(6);
  focus(decimal_);
  // 145 steps of 0.01 from 6 should end at 7.45. Plain repeated addition would collect rounding
  // errors, as 0.01 has no exact binary form.
  for (int i = 0; i < 145; ++i) QTest::keyClick(decimal_, Qt::Key_Up);
  EXPECT_EQ(decimal_->text(), "7,45");
  EXPECT_EQ(decimal_->value(), 7.45);  // exactly, not within a few units in the last place
  // Ten notches down in a single event, which is 0.10 in all.
  wheel(decimal_, -10 * 120);
  EXPECT_EQ(decimal_->text(), "7,35");
  EXPECT_EQ(decimal_->value(), 7.35);
  for (int i = 0; i < 7; ++i) clickArrow(decimal_, QStyle::SC_SpinBoxUp);
  EXPECT_EQ(decimal_->text(), "7,42");
  // EXPECT_EQ is deliberate in this test: EXPECT_DOUBLE_EQ would let through the small differences
  // the test looks for.
  EXPECT_EQ(decimal_->value(), 7.42);
}

struct SetCase {
  double minimum, maximum;
  int decimals;
  // The number passed to setValue(); the field below it is what the field must then hold, after
  // limiting and rounding.
  double set;
  const char* text;
  double value;
};

TEST_F(SpinEditTest, DecimalSetValueLimitsAndFormats) {
  // Limiting and rounding both show in value(): 0.125 is held as 0.13, not as given. With no
  // decimals 2.5 becomes 3, and 9999.96 with one decimal carries over to 10000,0. Where the bounds
  // are equal nothing is limited.
  const SetCase cases[] = {
      {0, 100, 2, 0, "0,00", 0},
      {6, 8, 2, 0, "6,00", 6},
      {0, 100, 2, 150, "100,00", 100},
      {0, 100, 2, -1, "0,00", 0},
      // The value held is the number shown: rounded half away from zero.
      {0, 100, 2, 0.125, "0,13", 0.13},
      {0, 100, 2, 1.005, "1,00", 1.0},  // 1.00499999999999989...
      {-100, 100, 2, -2.5, "-2,50", -2.5},
      {-100, 100, 2, -0.004, "0,00", 0},  // no sign on a shown zero
      {-100, 100, 2, -0.005, "-0,01", -0.01},
      {0, 0, 2, 12345.678, "12345,68", 12345.68},
      {5, 5, 2, 7, "7,00", 7},
      {0, 10000, 0, 2.5, "3", 3},
      {0, 10000, 1, 9999.96, "10000,0", 10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    decimal_->setRange(c.minimum, c.maximum);
    decimal_->setDecimals(c.decimals);
    // Text that no case expects, so setValue() has to change it and the count of one signal holds
    // for each case. Letters get in this way although the same key would be refused.
    decimal_->setText("x");
    QSignalSpy changed(decimal_, &DecimalSpinEdit::changed);
    decimal_->setValue(c.set);
    EXPECT_EQ(decimal_->text(), QString::fromLatin1(c.text));
    EXPECT_DOUBLE_EQ(decimal_->value(), c.value);
    EXPECT_EQ(changed.count(), 1);
  }
}

TEST_F(SpinEditTest, DecimalFieldFollowsTheProgramSeparator) {
  // Stays in force until the test returns, then puts the former separator back for the tests that
  // follow.
  SeparatorScope point(".");
  decimal_->setRange(0, 100);
  decimal_->setValue(2.5);
  EXPECT_EQ(decimal_->text(), "2.50");
  EXPECT_DOUBLE_EQ(decimal_->value(), 2.5);
  // The comma is taken as the program's point. The point typed later is a second separator and is
  // refused, which leaves "1.25".
  retype(decimal_, "1,2.5");
  EXPECT_EQ(decimal_->text(), "1.25");
  EXPECT_DOUBLE_EQ(decimal_->value(), 1.25);
}

// Either point key, on the main keys or the keypad, types the program's
// separator: a dropped point would silently make 7.35 read 735.
TEST_F(SpinEditTest, DecimalEitherPointKeyTypesTheSeparator) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Key points[] = {{Qt::Key_Period, Qt::NoModifier},
                        {Qt::Key_Comma, Qt::NoModifier},
                        {Qt::Key_Period, Qt::KeypadModifier},
                        {Qt::Key_Comma, Qt::KeypadModifier}};
  for (const char* sep : {",", "."}) {
    // Lives for one pass of the loop, so the separator is restored before the next one is set.
    SeparatorScope scope(sep);
    for (const Key& point : points) {
      SCOPED_TRACE(std::string(sep) + " key " + std::to_string(point.key) + " modifiers " +
                   std::to_string(point.modifiers.toInt()));
      focus(decimal_);
      // Leaves the cursor after the 7, where the point key is to be typed.
      retype(decimal_, "7");
      QTest::keyClick(decimal_, point.key, point.modifiers);
      QTest::keyClicks(decimal_, "3");
      QTest::keyClick(decimal_, point.key, point.modifiers);  // a second one is refused
      QTest::keyClicks(decimal_, "5");
      // With the comma this is 7, then the separator, then 3, a refused second separator and 5,
      // which makes "7,35".
      EXPECT_EQ(decimal_->text(), "7" + QLatin1String(sep) + "35");
      EXPECT_DOUBLE_EQ(decimal_->value(), 7.35);
      // The integer field still takes digits only.
      focus(integer_);
      retype(integer_, "7");
      QTest::keyClick(integer_, point.key, point.modifiers);
      QTest::keyClicks(integer_, "3");
      // Here the point key is dropped altogether, so 7 and 3 stand next to each other.
      EXPECT_EQ(integer_->text(), "73");
    }
  }
}

TEST_F(SpinEditTest, DecimalChangeEventFiresForEveryTextChange) {
  // Watches from before setRange(), so the count of 1 below also shows that setting the range of
  // an untouched field sends nothing.
  QSignalSpy changed(decimal_, &DecimalSpinEdit::changed);
  decimal_->setRange(0, 100);
  decimal_->setValue(3);  // "3,00"
  decimal_->setValue(3);  // same text: nothing changes
  EXPECT_EQ(changed.count(), 1);
  QTest::keyClick(decimal_, Qt::Key_End);
  QTest::keyClicks(decimal_, "4");  // "3,004"
  // The fourth signal-worthy step would be the refused key below; up to here there was one from
  // setValue(), one from the typed 4 and one from this erase.
  QTest::keyClick(decimal_, Qt::Key_Backspace);
  EXPECT_EQ(changed.count(), 3);
  QTest::keyClick(decimal_, Qt::Key_A);  // refused: no change
  EXPECT_EQ(changed.count(), 3);
  decimal_->setText("0");
  EXPECT_EQ(changed.count(), 4);
}

// setText() keeps the text as given, so "0" is not turned into "0,00", while setValue() formats.
// The value follows the text in both cases.
TEST_F(SpinEditTest, DecimalSetTextReadsAsTyped) {
  decimal_->setRange(0, 100);
  decimal_->setValue(0.125);
  EXPECT_DOUBLE_EQ(decimal_->value(), 0.13);  // as shown
  decimal_->setText("0");
  EXPECT_EQ(decimal_->text(), "0");
  EXPECT_EQ(decimal_->value(), 0);
  QList<double> seen;
  QObject::connect(decimal_, &DecimalSpinEdit::changed, [&] { seen.append(decimal_->value()); });
  // Goes through the Qt property, which has to act just like the direct call: one signal, with the
  // new value readable in its handler.
  decimal_->setProperty("text", QStringLiteral("42,5"));
  EXPECT_EQ(seen, QList<double>{42.5});
  EXPECT_EQ(decimal_->property("value").toDouble(), 42.5);
  decimal_->setProperty("value", 7.0);
  EXPECT_EQ(decimal_->property("text").toString(), "7,00");
}

// ---- Integer field ----

TEST_F(SpinEditTest, IntegerTypingAcceptsDigitsOnly) {
  // Without a sign or a separator, "-5" is typed as 5 and "1,5" as 15. At most 18 digits are
  // taken, because some 19-digit numbers exceed the signed 64-bit maximum; asking for 25 does not
  // raise that.
  const TypingCase cases[] = {
      {0, "12a3", "123"},
      {0, "-5", "5"},
      {0, "+7", "7"},
      {0, "1,5", "15"},
      {0, "1.5", "15"},
      {3, "12345", "123"},
      {0, "12345678901234567890", "123456789012345678"},  // fits 64 bits
      {25, "12345678901234567890", "123456789012345678"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    integer_->setMaxLength(c.maxLength);
    retype(integer_, "");
    QTest::keyClicks(integer_, QString::fromLatin1(c.keys));
    EXPECT_EQ(integer_->text(), QString::fromLatin1(c.text));
  }
  // The text of the last case is still in the field, and it must be readable in full.
  EXPECT_EQ(integer_->value(), 123456789012345678);
}

// Unlike the decimal field, where such text counts as 0, this one falls back to its minimum.
TEST_F(SpinEditTest, IntegerEmptyOrUnreadableReadsTheMinimum) {
  integer_->setRange(21, 100);
  integer_->setValue(50);
  QSignalSpy changed(integer_, &IntegerSpinEdit::changed);
  retype(integer_, "");
  EXPECT_EQ(integer_->value(), 21);
  EXPECT_EQ(changed.count(), 1);
  integer_->setText("abc");
  EXPECT_EQ(integer_->value(), 21);
  integer_->setText("99999999999999999999");  // too long for 64 bits
  EXPECT_EQ(integer_->value(), 21);
  integer_->setText("-7");
  // Text that is a number is returned as it is, even below the minimum; limiting is left to
  // setValue(), stepping and the loss of focus.
  EXPECT_EQ(integer_->value(), -7);
}

struct IntegerFocusCase {
  qint64 minimum, maximum;
  const char* keys;
  qint64 whileTyping;
  const char* textAfter;
  qint64 valueAfter;
};

TEST_F(SpinEditTest, IntegerTypedValueIsLimitedOnlyWhenTheFieldLosesTheFocus) {
  // An empty field stays empty here even with a minimum of 21, while the decimal field writes its
  // minimum in the same situation.
  const IntegerFocusCase cases[] = {
      {0, 300, "400", 400, "300", 300}, {21, 100, "5", 5, "21", 21},
      {21, 100, "", 21, "", 21},  // reads the minimum, so nothing to limit
      {0, 300, "0", 0, "0", 0},         {0, 0, "400", 400, "400", 400},  // equal bounds: no limit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    integer_->setRange(c.minimum, c.maximum);
    focus(integer_);
    retype(integer_, QString::fromLatin1(c.keys));
    EXPECT_EQ(integer_->value(), c.whileTyping);
    focus(other_);
    EXPECT_EQ(integer_->text(), QString::fromLatin1(c.textAfter));
    EXPECT_EQ(integer_->value(), c.valueAfter);
  }
}

TEST_F(SpinEditTest, IntegerSetValueLimitsAndWritesAPlainInteger) {
  const struct {
    qint64 minimum, maximum, set;
    const char* text;
  } cases[] = {
      {0, 300, 500, "300"},
      {21, 100, 0, "21"},
      {0, 300, 120, "120"},
      {0, 0, -5, "-5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    integer_->setRange(c.minimum, c.maximum);
    integer_->setValue(c.set);
    EXPECT_EQ(integer_->text(), QString::fromLatin1(c.text));
    EXPECT_EQ(integer_->value(), QString::fromLatin1(c.text).toLongLong());
  }
}

TEST_F(SpinEditTest, IntegerKeysWheelAndArrowsStepByOne) {
  integer_->setRange(0, 300);
  integer_->setValue(10);
  focus(integer_);
  QTest::keyClick(integer_, Qt::Key_Up);
  EXPECT_EQ(integer_->text(), "11");
  // Two notches down in one event take 11 to 9.
  wheel(integer_, -240);
  EXPECT_EQ(integer_->text(), "9");
  clickArrow(integer_, QStyle::SC_SpinBoxUp);
  EXPECT_EQ(integer_->text(), "10");
  // Typed above the maximum, so the step down starts from 400 and its result is then limited.
  retype(integer_, "400");
  QTest::keyClick(integer_, Qt::Key_Down);  // 399, limited to 300
  EXPECT_EQ(integer_->text(), "300");
  integer_->setValue(0);
  QTest::keyClick(integer_, Qt::Key_Down);
  EXPECT_EQ(integer_->text(), "0");
}

TEST_F(SpinEditTest, IntegerStepSaturatesAtTheEndsOf64Bits) {
  // Equal bounds switch the limiting off, so nothing but the ends of the 64-bit type can stop the
  // step.
  integer_->setRange(0, 0);
  integer_->setValue(std::numeric_limits<qint64>::max());
  integer_->stepBy(1);
  EXPECT_EQ(integer_->value(), std::numeric_limits<qint64>::max());
  integer_->setValue(std::numeric_limits<qint64>::min());
  // Several steps at once from the lowest number: the sum must stop at the end of the type, as
  // signed overflow is undefined in C++.
  integer_->stepBy(-3);
  EXPECT_EQ(integer_->value(), std::numeric_limits<qint64>::min());
}

TEST_F(SpinEditTest, IntegerSignWrittenByTheProgramCanBeEditedAround) {
  integer_->setRange(0, 0);
  integer_->setValue(-5);
  focus(integer_);
  QTest::keyClick(integer_, Qt::Key_End);
  // The existing minus must not make the whole text invalid, or no digit could be added after it.
  QTest::keyClick(integer_, Qt::Key_3);
  EXPECT_EQ(integer_->text(), "-53");
  EXPECT_EQ(integer_->value(), -53);
  QTest::keyClick(integer_, Qt::Key_Home);
  // A second minus is refused even at the start, where the cursor now stands.
  QTest::keyClick(integer_, Qt::Key_Minus);
  EXPECT_EQ(integer_->text(), "-53");
}

}  // namespace
}  // namespace tarvolin
