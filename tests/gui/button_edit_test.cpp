// The text box with a button: the typed-length limit that leaves the
// program's texts whole, and the button's click.
#include "button_edit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace tarvolin {
namespace {

// Each test gets its own box with a limit of five typed characters and the text "0". It is shown
// because the button counts as visible only inside a visible parent.
class ButtonEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    edit_ = std::make_unique<ButtonEdit>();
    edit_->setTypedMaxLength(5);
    edit_->setText("0");
    edit_->show();
  }

  // The first key replaces the selected text in a single change. Deleting it beforehand would emit
  // one more textChanged and upset the count of five below.
  void retype(const QString& keys) {
    edit_->selectAll();
    QTest::keyClicks(edit_.get(), keys);
  }

  std::unique_ptr<ButtonEdit> edit_;
};

TEST_F(ButtonEditTest, TypingStopsAtTheTypedLimit) {
  QSignalSpy changed(edit_.get(), &QLineEdit::textChanged);
  retype("123456");
  EXPECT_EQ(edit_->text(), "12345");
  EXPECT_EQ(changed.count(), 5);
  // Zero lifts the limit, so the next four keys are appended after "12345".
  edit_->setTypedMaxLength(0);
  QTest::keyClicks(edit_.get(), "6789");
  EXPECT_EQ(edit_->text(), "123456789");
}

// Text set by the program may exceed the limit, but an edit by key is accepted only if the result
// fits or is shorter than before. At six characters the 7 is refused and Backspace works; at five
// the 9 is refused.
TEST_F(ButtonEditTest, ProgramTextIsKeptWholeAndCanOnlyBeShortenedByTyping) {
  QSignalSpy changed(edit_.get(), &QLineEdit::textChanged);
  edit_->setText("-1,684");
  EXPECT_EQ(edit_->text(), "-1,684");
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toString(), "-1,684");

  edit_->end(false);
  QTest::keyClick(edit_.get(), Qt::Key_7);
  EXPECT_EQ(edit_->text(), "-1,684");
  QTest::keyClick(edit_.get(), Qt::Key_Backspace);
  EXPECT_EQ(edit_->text(), "-1,68");
  QTest::keyClick(edit_.get(), Qt::Key_9);
  EXPECT_EQ(edit_->text(), "-1,68");
  // Setting the text through the property system has to count as the program's doing too, not as
  // typing.
  edit_->setProperty("text", QStringLiteral("-12,3456"));
  EXPECT_EQ(edit_->text(), "-12,3456");
  edit_->end(false);
  QTest::keyClick(edit_.get(), Qt::Key_Backspace);  // still over the limit after it
  EXPECT_EQ(edit_->text(), "-12,345");
}

TEST_F(ButtonEditTest, PasteIsLimitedLikeTyping) {
  QApplication::clipboard()->setText("987654");
  retype("1");
  edit_->end(false);
  QTest::keyClick(edit_.get(), Qt::Key_V, Qt::ControlModifier);
  // A paste that does not fit is refused whole, not cut to the four free places. "98" fits and
  // gives "198".
  EXPECT_EQ(edit_->text(), "1");
  QApplication::clipboard()->setText("98");
  QTest::keyClick(edit_.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit_->text(), "198");
}

TEST_F(ButtonEditTest, TheButtonInsideEmitsButtonClicked) {
  QSignalSpy clicked(edit_.get(), &ButtonEdit::buttonClicked);
  QToolButton* button = nullptr;
  for (auto* b : edit_->findChildren<QToolButton*>()) {
    // Matching by action finds the right button even if the box holds other tool buttons.
    if (b->defaultAction() == edit_->buttonAction()) button = b;
  }
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());
  EXPECT_GT(button->x(), edit_->width() / 2);  // at the right end
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(edit_->text(), "0");
}

}  // namespace
}  // namespace tarvolin
