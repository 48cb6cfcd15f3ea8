// The page's context menu: Copy puts the record on the clipboard as text and
// as an HTML table; inputs and result labels keep their own menus; a click on
// a result label leaves the focus in its field.
#include "record_menu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

#include "decimal_spin_edit.h"
#include "integer_spin_edit.h"
#include "main_window_fixture.h"
#include "unit_minicalcs.h"

namespace {

// Each test runs with a fixed clock and an empty clipboard, so copied text can be compared
// exactly, its date line included. The usual path is rightClick() to open a menu, recordMenu() to
// check that it is the page's, choose() to click an item, then a look at the clipboard.
class RecordMenuTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    tarvolin::SetRecordClock([] { return QDateTime(QDate(2026, 12, 20), QTime(14, 5)); });
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    // A test that stops at a failed assertion can leave its menu open; closed here, it cannot be
    // the active popup that the next test finds. The clock goes back as well, since it is set for
    // the whole program and not for this fixture.
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    tarvolin::SetRecordClock(nullptr);
    MainWindowTest::TearDown();
  }

  static void rightClick(QWidget* w, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
    OpenContextMenu(w, reason);
  }
  static QMenu* recordMenu() {
    // With no popup open the cast gives null, so no menu and some other widget's menu both come
    // back as nullptr.
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return m && m->objectName() == QLatin1String("record_menu") ? m : nullptr;
  }
  static QStringList actionTexts(const QMenu* m) {
    QStringList out;
    for (const QAction* a : m->actions()) out << a->text();
    return out;
  }
  // Picks an item of the open menu with the mouse.
  static void choose(QMenu* m, const QString& text) {
    // The text must match in full. The function returns straight after the click, because the
    // click may close the menu.
    for (QAction* a : m->actions()) {
      if (a->text() == text) {
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        return;
      }
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
  }
  // The menu another widget opens itself, with exec() or popup(): its item
  // texts, then closed. It must not be the page's menu.
  static QStringList ownMenuOf(QWidget* w) {
    // A menu run with exec() blocks inside rightClick(), so only the timer, started beforehand,
    // can read and close it. A menu shown with popup() returns at once and is read by the direct
    // grab() afterwards. Whichever call comes second finds no popup and leaves the result as it
    // was.
    QStringList seen;
    QString name = QStringLiteral("none");
    const auto grab = [&] {
      if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        name = m->objectName();
        seen = actionTexts(m);
        m->close();
      }
    };
    QTimer::singleShot(0, grab);
    rightClick(w);
    grab();
    // Lets a timer that is still pending fire now, while the locals it captured by reference
    // exist.
    QCoreApplication::processEvents();
    EXPECT_NE(name, QStringLiteral("record_menu")) << w->objectName().toStdString();
    EXPECT_NE(name, QStringLiteral("none")) << w->objectName().toStdString();
    return seen;
  }
};

QTextTable* firstTable(QTextDocument& doc) {
  // Looks only at direct children of the root frame, so a nested table is not found. The table
  // belongs to the document and must not be used after it.
  for (QTextFrame* f : doc.rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(f)) return t;
  return nullptr;
}

TEST_F(RecordMenuTest, CopyPutsTextAndAnHtmlTableOnTheClipboard) {
  rateApache();
  rightClick(find<QLabel>("apacheII_label_01"));
  QMenu* menu = recordMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(actionTexts(menu),
            (QStringList{"Копировать результат", "Печать...", "Сохранить в PDF..."}));
  choose(menu, QStringLiteral("Копировать результат"));

  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasText());
  ASSERT_TRUE(data->hasHtml());
  const QString plain = data->text();
  EXPECT_TRUE(
      plain.startsWith("APACHE II\nAcute Physiology And Chronic Health Evaluation\n"
                       "Шкала оценки острых и хронических функциональных изменений\n"
                       "20.12.2026 14:05\n"))
      << plain.toStdString();
  EXPECT_TRUE(plain.contains("Возраст:\tот 45 до 54 лет (2)\n"));
  EXPECT_TRUE(plain.contains("Корректировка (значение коэффициента):\t-2,108\n"));
  EXPECT_TRUE(
      plain.endsWith("\nОценка по APACHE II: 25 баллов\nРиск смерти: 53,32%\n"
                     "Риск смерти (скорректированный): 12,19%\n"))
      << plain.toStdString();

  // The HTML is parsed back into a document, so the test checks rows and cells and does not depend
  // on how the markup is written.
  QTextDocument doc;
  doc.setHtml(data->html());
  QTextTable* table = firstTable(doc);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows(), 15);  // fourteen lists and the correction
  EXPECT_EQ(table->columns(), 2);
  const auto cell = [&](int r, int c) {
    // The selection runs from the first to the last cursor position of the cell, which gives the
    // whole cell's text.
    QTextCursor from = table->cellAt(r, c).firstCursorPosition();
    from.setPosition(table->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return from.selectedText();
  };
  EXPECT_EQ(cell(0, 0), "Возраст");
  EXPECT_EQ(cell(0, 1), "от 45 до 54 лет (2)");
  // This answer contains a less-than sign, which must come back as text and not be lost as markup.
  EXPECT_EQ(cell(11, 1), "FiO2 < 50% [PaO2], от 55 до 60 мм рт. ст. (3)");
  EXPECT_TRUE(doc.toPlainText().contains("Риск смерти (скорректированный): 12,19%"));
}

TEST_F(RecordMenuTest, RightButtonOnTheWindowOpensThePageMenu) {
  frm_main->SelectPage(2);
  QWidget* caption = find<QWidget>("sofa_label_03");
  ASSERT_NE(caption, nullptr);
  // Through the window, as the platform delivers a click: press and release
  // of the right button make the context-menu event.
  const QPoint at = caption->mapTo(frm_main, caption->rect().center());
  QTest::mouseClick(frm_main->windowHandle(), Qt::RightButton, {}, at);
  ASSERT_TRUE(WaitUntil([] { return recordMenu() != nullptr; }));
  choose(recordMenu(), QStringLiteral("Копировать результат"));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("SOFA\n"));
}

TEST_F(RecordMenuTest, ContextMenuKeyInAListOpensThePageMenu) {
  openGcs();
  QComboBox* list = find<QComboBox>("gcs_cmb_01");
  // A window that the platform has not activated cannot give its list the focus, so that case is
  // let through; the event below is sent to the list directly.
  ASSERT_TRUE(WaitUntil([&] { return list->hasFocus() || !frm_main->isActiveWindow(); }));
  // The context-menu key: the platform sends the event to the focused list.
  rightClick(list, QContextMenuEvent::Keyboard);
  QMenu* menu = recordMenu();
  ASSERT_NE(menu, nullptr);
  choose(menu, QStringLiteral("Копировать результат"));
  // An unanswered list is still recorded, with its placeholder as the answer, and the result line
  // then says that data are lacking.
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Открывание глаз:\tнет оценки\n"));
  EXPECT_TRUE(
      QGuiApplication::clipboard()->text().endsWith("\nОценка по GCS: не хвататет данных\n"));
}

TEST_F(RecordMenuTest, AFieldKeepsItsOwnMenuAndAResultLabelAddsItsCopy) {
  frm_main->SelectPage(7);
  EXPECT_FALSE(ownMenuOf(find<QWidget>("calc_edit_01")).isEmpty());

  // On a result label the page's menu begins with the label's own items.
  auto* result = find<QLabel>("calc_panel_03");
  rightClick(result);
  QMenu* menu = recordMenu();
  ASSERT_NE(menu, nullptr);
  QStringList items = actionTexts(menu);
  items.removeAll(QString());  // the separator
  EXPECT_EQ(items, (QStringList{"Копировать", "Выделить всё", "Копировать результат", "Печать...",
                                "Сохранить в PDF..."}));
  EXPECT_FALSE(menu->actions().at(0)->isEnabled());  // nothing selected yet
  choose(menu, QStringLiteral("Выделить всё"));
  // The selection has to outlast the closing of the menu: the Copy item chosen next works on it.
  EXPECT_EQ(result->selectedText(), "0,00 mg");
  rightClick(result);
  menu = recordMenu();
  ASSERT_NE(menu, nullptr);
  choose(menu, QStringLiteral("Копировать"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0,00 mg");

  // Elsewhere on the page: the page's menu alone.
  rightClick(find<QLabel>("calc_label_03"));
  menu = recordMenu();
  ASSERT_NE(menu, nullptr);
  // The count would include a separator, so three means the record's own items and nothing before
  // them.
  EXPECT_EQ(actionTexts(menu).size(), 3);
}

TEST_F(RecordMenuTest, ResultLabelIsSelectableAndAClickLeavesTheFocusInTheField) {
  frm_main->SelectPage(7);
  auto* field = find<tarvolin::DecimalSpinEdit>("calc_edit_01");
  auto* result = find<QLabel>("calc_panel_05");
  ASSERT_NE(field, nullptr);
  ASSERT_NE(result, nullptr);
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  // Leaving the field would limit the value and change the text, so "150" still standing at the
  // end shows that the focus never left, even for a moment.
  QTest::keyClicks(field, "150");  // over the maximum, limited only when left
  ASSERT_TRUE(field->hasFocus() || !frm_main->isActiveWindow());
  const QPoint left(2, result->height() / 2);
  const QPoint right(result->width() - 2, result->height() / 2);
  QTest::mousePress(result, Qt::LeftButton, {}, left);
  // The move is built by hand to carry the left button as held, which makes it a drag that selects
  // text. No button is given as its cause, since a move neither presses nor releases one.
  QMouseEvent move(QEvent::MouseMove, QPointF(right), result->mapToGlobal(QPointF(right)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(result, &move);
  QTest::mouseRelease(result, Qt::LeftButton, {}, right);
  EXPECT_TRUE(result->hasSelectedText());
  EXPECT_FALSE(result->hasFocus());
  EXPECT_EQ(field->text(), "150");
}

TEST_F(RecordMenuTest, MiniCalcBlockRecordsTheInputsOfItsResult) {
  clickTitle(2);
  auto* frame = qobject_cast<Tform_minicalcs*>(bar()->frame(2));
  ASSERT_NE(frame, nullptr);
  frame->sSpinEdit1->setValue(120);
  frame->sSpinEdit2->setValue(80);
  QTest::mouseClick(frame->sSpeedButton1, Qt::LeftButton);
  ASSERT_EQ(frame->sPanel2->text(), "93,33");
  // The record must keep the inputs its result was computed from: (120 + 2 × 80) / 3 = 93,33.
  // Taking the field's present 130 would print inputs that give 96,67 beside a result of 93,33.
  frame->sSpinEdit1->setValue(130);  // not yet computed

  rightClick(frame->sPanel6);
  QMenu* menu = recordMenu();
  ASSERT_NE(menu, nullptr);
  choose(menu, QStringLiteral("Копировать результат"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Среднее АД\nМини-калькуляторы\n20.12.2026 14:05\n\n"
            "АДсист:\t120 mmHg\nАДдиаст.:\t80 mmHg\n\nСреднее АД: 93,33\n");

  // Each block has its own menu.
  rightClick(frame->sPanel15);
  menu = recordMenu();
  ASSERT_NE(menu, nullptr);
  choose(menu, QStringLiteral("Копировать результат"));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("(A-a)O2 градиент\n"));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith("(A-a)O2 градиент: нет данных\n"));
}

}  // namespace
