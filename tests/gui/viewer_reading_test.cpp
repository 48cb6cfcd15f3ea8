// Reading in the viewer through the keyboard, on the real windows: the find
// bar (matches, count, next and previous round the ends, not found, the order
// of Escape), the zoom's steps, limits and reset at each opening, and the
// resizable window keeping its button in the corner.
#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWheelEvent>

#include "find_bar.h"
#include "keyboard_fixture.h"
#include "reference_document.h"
#include "unit_rules.h"

namespace {

// An RTF document of these paragraphs, every letter written as \uN.
QByteArray rtfOf(const QStringList& paragraphs) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 ";
  for (const QString& p : paragraphs) {
    for (const QChar c : p) {
      if (c.unicode() < 0x80)
        rtf += static_cast<char>(c.unicode());
      else
        rtf += "\\u" + QByteArray::number(static_cast<qint16>(c.unicode())) + "?";
    }
    rtf += "\\par\n";
  }
  return rtf + "}";
}

// Types text into the focused control, a key event per letter, as a keyboard
// of the letter's layout sends it (Qt's key code of a Cyrillic letter is its
// capital's code point).
void type(const QString& text) {
  for (const QChar c : text) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    const auto k = static_cast<Qt::Key>(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, w, k, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, k, QString(c), Qt::NoModifier);
  }
}

class ViewerReadingTest : public KeyboardTest {
 protected:
  void TearDown() override {
    tarvolin::SetDocumentFolder(QStringLiteral(":/documents"));
    KeyboardTest::TearDown();
  }

  // The GCS button opens this text instead of its document: five matches of
  // "шок", four near the top and the last far down.
  void useFixture() {
    ASSERT_TRUE(folder_.isValid());
    QStringList text{QStringLiteral("Шок и шок. ШОК!"), QStringLiteral("Без совпадений здесь."),
                     QStringLiteral("Шоковый индекс.")};
    for (int i = 1; i <= 80; ++i) text << QStringLiteral("Строка %1.").arg(i);
    text << QStringLiteral("Последний шок.");
    QFile file(QDir(folder_.path()).filePath(QStringLiteral("100.rtf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtfOf(text));
    file.close();
    tarvolin::SetDocumentFolder(folder_.path());
  }

  // As a user opens it: "Сведения..." of the GCS page, by the keyboard.
  void openViewer() {
    openViewerByKeyboard("btn_gcs", "gsc_btn_rules");
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
  }
  // Again, from the main window, with the viewer open or not.
  void openAgain() {
    activate(frm_main);
    key(Qt::Key_Return);  // the focus stayed on "Сведения..."
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_rules));
  }

  static QString count() { return frm_rules->find_bar->find_count->text(); }
  static QStringList highlighted() {
    QStringList texts;
    for (const QTextEdit::ExtraSelection& s : frm_rules->rich_edit->extraSelections())
      texts << s.cursor.selectedText();
    return texts;
  }
  // The current match lies wholly inside the view.
  static bool currentInSight() {
    QTextCursor c(frm_rules->rich_edit->document());
    c.setPosition(frm_rules->find_bar->CurrentPosition());
    return frm_rules->rich_edit->viewport()->rect().contains(frm_rules->rich_edit->cursorRect(c));
  }
  static qreal documentHeight() {
    return frm_rules->rich_edit->document()->documentLayout()->documentSize().height();
  }

  QTemporaryDir folder_;
};

TEST_F(ViewerReadingTest, FindBarHighlightsEveryMatchAndWalksThemRound) {
  useFixture();
  openViewer();
  EXPECT_EQ(frm_rules->find_bar, nullptr);  // made at the first Ctrl+F
  const QString html = frm_rules->rich_edit->document()->toHtml();
  key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(frm_rules->find_bar, nullptr);
  ASSERT_TRUE(frm_rules->find_bar->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), frm_rules->find_bar->find_edit);

  // Upper case finds lower and mixed case; every match is marked, the
  // current (the first) once more on top.
  type(QStringLiteral("ШОК"));
  EXPECT_EQ(count(), "1 из 5");
  const QStringList marked = highlighted();
  ASSERT_EQ(marked.size(), 6);
  for (const QString& m : marked) EXPECT_EQ(m.toLower(), "шок");
  EXPECT_EQ(frm_rules->find_bar->CurrentPosition(), 0);

  key(Qt::Key_Return);
  EXPECT_EQ(count(), "2 из 5");
  key(Qt::Key_F3);
  EXPECT_EQ(count(), "3 из 5");
  key(Qt::Key_F3);
  key(Qt::Key_F3);
  EXPECT_EQ(count(), "5 из 5");
  // The last one, far down: scrolled into sight.
  EXPECT_GT(frm_rules->rich_edit->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(currentInSight());
  EXPECT_EQ(highlighted().last(), "шок");
  key(Qt::Key_F3);  // round past the end
  EXPECT_EQ(count(), "1 из 5");
  EXPECT_TRUE(currentInSight());
  key(Qt::Key_F3, Qt::ShiftModifier);  // and back past the start
  EXPECT_EQ(count(), "5 из 5");
  key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(count(), "4 из 5");
  EXPECT_EQ(highlighted().last(), "Шок");  // "Шоковый"

  // Typing on narrows the search from the current match.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  type(QStringLiteral("ов"));
  EXPECT_EQ(count(), "1 из 1");
  EXPECT_EQ(highlighted(), QStringList({"Шоков", "Шоков"}));
  type(QStringLiteral("x"));
  EXPECT_EQ(count(), "не найдено");
  EXPECT_TRUE(highlighted().isEmpty());
  key(Qt::Key_F3);  // nothing to go to: nothing moves
  EXPECT_EQ(count(), "не найдено");
  key(Qt::Key_Backspace);
  EXPECT_EQ(count(), "1 из 1");
  // The document itself is never changed by the marks.
  EXPECT_EQ(frm_rules->rich_edit->document()->toHtml(), html);
}

TEST_F(ViewerReadingTest, EscapeClosesTheFindBarFirstAndTheViewerAfter) {
  useFixture();
  openViewer();
  key(Qt::Key_F, Qt::ControlModifier);
  type(QStringLiteral("шок"));
  ASSERT_EQ(count(), "1 из 5");
  key(Qt::Key_Escape);
  EXPECT_FALSE(frm_rules->find_bar->isVisible());
  EXPECT_TRUE(frm_rules->isVisible());
  EXPECT_TRUE(highlighted().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), frm_rules->rich_edit);
  // Opened again: the last text, selected, its matches shown again.
  key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(frm_rules->find_bar->find_edit->selectedText(), "шок");
  EXPECT_EQ(count(), "1 из 5");
  // From the text too, the bar goes first.
  frm_rules->rich_edit->setFocus(Qt::MouseFocusReason);
  key(Qt::Key_Escape);
  EXPECT_FALSE(frm_rules->find_bar->isVisible());
  EXPECT_TRUE(frm_rules->isVisible());
  key(Qt::Key_Escape);
  EXPECT_FALSE(frm_rules->isVisible());
}

TEST_F(ViewerReadingTest, EachOpeningStartsWithoutTheFindBarAndAtTheTop) {
  useFixture();
  openViewer();
  key(Qt::Key_F, Qt::ControlModifier);
  type(QStringLiteral("последний"));
  ASSERT_EQ(count(), "1 из 1");
  ASSERT_GT(frm_rules->rich_edit->verticalScrollBar()->value(), 0);
  openAgain();  // with the viewer still open
  EXPECT_FALSE(frm_rules->find_bar->isVisible());
  EXPECT_TRUE(highlighted().isEmpty());
  EXPECT_EQ(frm_rules->rich_edit->verticalScrollBar()->value(), 0);
  // F3 with no bar open opens it.
  key(Qt::Key_F3);
  EXPECT_TRUE(frm_rules->find_bar->isVisible());
}

TEST_F(ViewerReadingTest, ZoomStepsBetweenItsLimitsAndEachOpeningStartsAt100) {
  openViewerByKeyboard("btn_apache2", "apacheII_btn_rules");
  ASSERT_EQ(frm_rules->ZoomPercent(), 100);
  const qreal normal = documentHeight();
  const qreal width = frm_rules->rich_edit->document()->textWidth();
  const QString html = frm_rules->rich_edit->document()->toHtml();

  // Up: Ctrl and "=", the same key with Shift ("+"), the keypad's "+".
  std::vector<int> seen;
  const Qt::KeyboardModifiers ups[] = {Qt::ControlModifier, Qt::ControlModifier | Qt::ShiftModifier,
                                       Qt::ControlModifier | Qt::KeypadModifier};
  for (int i = 0; i < 12; ++i) {
    const Qt::KeyboardModifiers m = ups[i % 3];
    key(m & Qt::ControlModifier && !(m & ~Qt::ControlModifier) ? Qt::Key_Equal : Qt::Key_Plus, m);
    seen.push_back(frm_rules->ZoomPercent());
  }
  EXPECT_EQ(seen, (std::vector<int>{110, 125, 150, 175, 200, 250, 300, 300, 300, 300, 300, 300}));
  // Three times the size: the text reflows at the same width into more lines.
  EXPECT_GT(documentHeight(), normal * 2.5);
  EXPECT_EQ(frm_rules->rich_edit->document()->textWidth(), width);

  seen.clear();
  for (int i = 0; i < 14; ++i) {
    key(Qt::Key_Minus, Qt::ControlModifier);
    seen.push_back(frm_rules->ZoomPercent());
  }
  EXPECT_EQ(seen,
            (std::vector<int>{250, 200, 175, 150, 125, 110, 100, 90, 80, 75, 67, 50, 50, 50}));
  EXPECT_LT(documentHeight(), normal * 0.75);
  key(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(frm_rules->ZoomPercent(), 100);
  EXPECT_EQ(documentHeight(), normal);
  // The kept document is given back as it was read.
  EXPECT_EQ(frm_rules->rich_edit->document()->toHtml(), html);
  EXPECT_FALSE(frm_rules->rich_edit->document()->isUndoAvailable());

  // Ctrl+wheel: a step a notch; the wheel alone scrolls.
  QWidget* viewport = frm_rules->rich_edit->viewport();
  const auto wheel = [viewport](int delta, Qt::KeyboardModifiers m) {
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, m,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &e);
  };
  wheel(120, Qt::ControlModifier);
  EXPECT_EQ(frm_rules->ZoomPercent(), 110);
  wheel(60, Qt::ControlModifier);  // half a notch: not yet
  EXPECT_EQ(frm_rules->ZoomPercent(), 110);
  wheel(60, Qt::ControlModifier);
  EXPECT_EQ(frm_rules->ZoomPercent(), 125);
  wheel(-120, Qt::NoModifier);
  EXPECT_EQ(frm_rules->ZoomPercent(), 125);
  EXPECT_EQ(frm_rules->rich_edit->document()->defaultFont().pixelSize(), 11);

  // Opened again: 100 %, laid out as before.
  openAgain();
  EXPECT_EQ(frm_rules->ZoomPercent(), 100);
  EXPECT_EQ(documentHeight(), normal);
  // Another document after a zoomed one: 100 % too, and the zoomed one is
  // laid out as it was when it comes back.
  key(Qt::Key_Equal, Qt::ControlModifier);
  ASSERT_EQ(frm_rules->ZoomPercent(), 110);
  tarvolin::Guarded([] { frm_main->gsc_btn_rulesClick(); });
  EXPECT_EQ(frm_rules->ZoomPercent(), 100);
  tarvolin::Guarded([] { frm_main->apacheII_btn_rulesClick(); });
  EXPECT_EQ(documentHeight(), normal);
}

TEST_F(ViewerReadingTest, TheViewerResizesWithTheButtonInItsCorner) {
  openViewer();
  EXPECT_EQ(frm_rules->size(), QSize(672, 313));
  EXPECT_LT(frm_rules->minimumWidth(), frm_rules->maximumWidth());
  EXPECT_TRUE(frm_rules->windowFlags() & Qt::WindowMaximizeButtonHint);
  const auto expectCorner = [](const QSize& size) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    // The layout follows a resize at its next turn of the event loop.
    ASSERT_TRUE(WaitUntil([&] {
      return frm_rules->size() == size && frm_rules->btn_close->geometry().bottomRight() ==
                                              QPoint(size.width() - 1 - 6, size.height() - 1 - 6);
    }));
    // The text across the top, the button 6 pixels from the bottom right, 9
    // under the text, as at the opening size.
    const QRect close = frm_rules->btn_close->geometry();
    EXPECT_EQ(close.size(), QSize(169, 41));
    EXPECT_EQ(close.right(), size.width() - 1 - 6);
    EXPECT_EQ(close.bottom(), size.height() - 1 - 6);
    EXPECT_EQ(frm_rules->rich_edit->geometry(), QRect(0, 0, size.width(), close.top() - 9));
    // The document reflows at the new width.
    EXPECT_EQ(frm_rules->rich_edit->document()->textWidth(),
              frm_rules->rich_edit->viewport()->width());
  };
  expectCorner(QSize(672, 313));
  EXPECT_EQ(frm_rules->rich_edit->height(), 257);
  const qreal narrow = documentHeight();
  frm_rules->resize(1100, 700);
  expectCorner(QSize(1100, 700));
  EXPECT_LT(documentHeight(), narrow);  // longer lines, fewer of them
  // With the find bar open it sits in the same row, left of the button.
  key(Qt::Key_F, Qt::ControlModifier);
  QCoreApplication::processEvents();
  const QRect bar = frm_rules->find_bar->geometry();
  EXPECT_LT(bar.right(), frm_rules->btn_close->geometry().left());
  EXPECT_GT(bar.top(), frm_rules->rich_edit->geometry().bottom());
  // At the smallest size the bar and the button still stand side by side.
  frm_rules->resize(frm_rules->minimumSize());
  expectCorner(frm_rules->minimumSize());
  EXPECT_LT(frm_rules->find_bar->geometry().right(), frm_rules->btn_close->geometry().left());
  EXPECT_GE(frm_rules->find_bar->width(), frm_rules->find_bar->sizeHint().width());
  frm_rules->showMaximized();
  ASSERT_TRUE(WaitUntil([] { return frm_rules->isMaximized(); }));
  expectCorner(frm_rules->size());
  frm_rules->showNormal();
}

}  // namespace
