// The main window's keys through real key events on the real windows: F1,
// the record keys and Ctrl+1 ... Ctrl+9, which do what the clicks do.
#include "main_keys.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "integer_spin_edit.h"
#include "main_window_fixture.h"
#include "print_to_folder.h"
#include "record_menu.h"
#include "unit_about.h"
#include "unit_minicalcs.h"
#include "unit_rules.h"

using GroupState = tarvolin::FrameBar::GroupState;

namespace {

// What a page shows: every list's selection, field's text, label's text and
// radio button's state, in the order of the page's children.
QStringList snapshot(const QWidget* page) {
  QStringList out;
  for (const QWidget* w : page->findChildren<QWidget*>()) {
    if (auto* c = qobject_cast<const QComboBox*>(w))
      out << QStringLiteral("%1=%2").arg(c->objectName()).arg(c->currentIndex());
    else if (auto* e = qobject_cast<const QLineEdit*>(w))
      out << e->objectName() + QLatin1Char('=') + e->text();
    else if (auto* l = qobject_cast<const QLabel*>(w))
      out << l->objectName() + QLatin1Char('=') + l->text();
    else if (auto* r = qobject_cast<const QRadioButton*>(w))
      out << QStringLiteral("%1=%2").arg(r->objectName()).arg(r->isChecked());
  }
  return out;
}

// Changes the page's first entry, so that a reset shows.
void changeAnEntry(QWidget* page) {
  if (auto* list = page->findChild<QComboBox*>()) {
    list->setCurrentIndex(1);
    return;
  }
  auto* field = page->findChild<QAbstractSpinBox*>();
  ASSERT_NE(field, nullptr);
  QLineEdit* edit = field->findChild<QLineEdit*>();
  edit->selectAll();
  QTest::keyClicks(field, QStringLiteral("7"));
}

struct ToolCase {
  int digit;
  int group;
  int page;  // -1: the mini-calculators, no page of their own
};

const ToolCase kTools[] = {{1, 0, 6}, {2, 0, 1}, {3, 0, 5}, {4, 0, 3}, {5, 0, 4},
                           {6, 0, 2}, {7, 1, 7}, {8, 1, 8}, {9, 2, -1}};

class MainKeysTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    activateMain();
  }
  void TearDown() override {
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    tarvolin::SetRecordClock(nullptr);
    MainWindowTest::TearDown();
  }

  void activateMain() {
    frm_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
  }
  // A key as the keyboard delivers it: to the focused control of the active
  // window, which Qt first offers the window's shortcuts.
  static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    ASSERT_NE(to, nullptr);
    QTest::keyClick(to, static_cast<Qt::Key>(key), modifiers);
  }
  bool settled(const ToolCase& t) const {
    return atRest() && bar()->state(t.group) == GroupState::Open &&
           (t.page < 0 || frm_main->PageIndex() == t.page);
  }
  QWidget* page(int index) const { return frm_main->pages->widget(index); }
};

// The first line of each scale's document, in page order 1 to 6.
const char* const kDocumentTitles[] = {
    "Glasgow Coma Score",
    "Sepsis-related Organ Failure Assessments Score",
    "Multiple Organ Dysfunction Score",
    "Simplified Acute Physiological Score",
    "National Institute of Health Stroke Scale",
    "Acute Physiology And Chronic Health Evaluation",
};

TEST_F(MainKeysTest, F1OpensTheDocumentOfEachScalePageAndAboutOnTheStartPage) {
  for (int index = 1; index <= 6; ++index) {
    SCOPED_TRACE(index);
    frm_main->SelectPage(index);
    activateMain();
    const QStringList before = snapshot(page(index));
    press(Qt::Key_F1);
    ASSERT_TRUE(WaitUntil([] { return frm_rules->isVisible(); }));
    EXPECT_TRUE(frm_rules->rich_edit->document()->toPlainText().startsWith(
        QString::fromUtf8(kDocumentTitles[index - 1])));
    EXPECT_EQ(snapshot(page(index)), before);  // the page is unchanged
    frm_rules->close();
  }
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();

  // Elsewhere F1 does nothing.
  for (int index : {7, 8}) {
    frm_main->SelectPage(index);
    activateMain();
    press(Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frm_rules->isVisible());
    EXPECT_FALSE(frm_about->isVisible());
  }

  frm_main->SelectPage(0);
  activateMain();
  press(Qt::Key_F1);
  ASSERT_TRUE(WaitUntil([] { return frm_about->isVisible(); }));
  EXPECT_FALSE(frm_rules->isVisible());
  frm_about->close();
}

TEST_F(MainKeysTest, ButtonsNameTheirKeysWhileTheirTextsStay) {
  frm_main->SelectPage(1);
  auto* rules = find<QToolButton>("gsc_btn_rules");
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->text(), "Сведения...");
  EXPECT_EQ(rules->toolTip(), "Сведения... (F1)");
  EXPECT_EQ(rules->accessibleName(), "Сведения... (F1)");
  EXPECT_EQ(frm_main->main_about->text(), "О программе...");
  EXPECT_EQ(frm_main->main_about->toolTip(), "О программе... (F1)");
  EXPECT_EQ(bar()->title(2)->text(), "Мини-калькуляторы");
  EXPECT_EQ(bar()->title(2)->toolTip(), "Мини-калькуляторы (Ctrl+9)");
  clickTitle(0);
  const std::pair<const char*, const char*> scales[] = {
      {"btn_apache2", "APACHE II (Ctrl+1)"}, {"btn_gcs", "GCS (Ctrl+2)"},
      {"btn_nihss", "NIHSS (Ctrl+3)"},       {"btn_mods", "MODS II (Ctrl+4)"},
      {"btn_saps", "SAPS II (Ctrl+5)"},      {"btn_sofa", "SOFA (Ctrl+6)"}};
  for (const auto& [name, named] : scales) {
    auto* b = find<QToolButton>(name);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->toolTip(), QString::fromUtf8(named));
    EXPECT_EQ(b->accessibleName(), QString::fromUtf8(named));
  }
  clickTitle(1);
  EXPECT_EQ(find<QToolButton>("sSpeedButton2")->toolTip(), "Калькулятор доз (Ctrl+7)");
  EXPECT_EQ(find<QToolButton>("sSpeedButton1")->toolTip(), "Кислотно-основной баланс (Ctrl+8)");
  EXPECT_EQ(find<QToolButton>("sSpeedButton2")->text(), "Калькулятор доз");
}

TEST_F(MainKeysTest, CtrlDigitOpensEachToolInItsInitialStateFromAClosedBar) {
  for (const ToolCase& t : kTools) {
    SCOPED_TRACE(t.digit);
    QStringList initial;
    if (t.page > 0) {
      // Seen once and changed, then left: the key must show it reset.
      frm_main->SelectPage(t.page);
      initial = snapshot(page(t.page));
      changeAnEntry(page(t.page));
      ASSERT_NE(snapshot(page(t.page)), initial);
    }
    frm_main->gsc_btn_closeClick();  // the bar closed, the start page
    ASSERT_EQ(frm_main->PageIndex(), 0);
    activateMain();
    press(Qt::Key_0 + t.digit, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return settled(t); }));
    for (int g = 0; g < 3; ++g)
      EXPECT_EQ(bar()->state(g), g == t.group ? GroupState::Open : GroupState::Closed);
    if (t.page > 0) {
      EXPECT_EQ(snapshot(page(t.page)), initial);
    }
    if (t.page < 0) {
      EXPECT_EQ(frm_main->PageIndex(), 0);
      EXPECT_NE(qobject_cast<Tform_minicalcs*>(bar()->frame(2)), nullptr);
    }
  }
}

TEST_F(MainKeysTest, CtrlDigitFromAnotherOpenGroupClosesItAndOpensTheTool) {
  // The doses calculator through its group, then GCS by its key.
  clickTitle(1);
  click("sSpeedButton2");
  ASSERT_EQ(frm_main->PageIndex(), 7);
  press(Qt::Key_2, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([this] { return settled({2, 0, 1}); }));
  EXPECT_EQ(bar()->state(1), GroupState::Closed);
  EXPECT_EQ(bar()->frame(1), nullptr);
  EXPECT_EQ(find<QComboBox>("gcs_cmb_01")->currentIndex(), 0);

  // From the scales to the acid-base page, then to the mini-calculators.
  press(Qt::Key_8, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([this] { return settled({8, 1, 8}); }));
  EXPECT_EQ(bar()->state(0), GroupState::Closed);
  press(Qt::Key_9, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([this] { return settled({9, 2, -1}); }));
  EXPECT_EQ(frm_main->PageIndex(), 8);  // the page stays, as a click on the title leaves it
  EXPECT_EQ(bar()->state(1), GroupState::Closed);

  // The key of the visible page keeps its entries, as a second click on its
  // button does; its group opens again.
  auto* sample = find<QRadioButton>("kos_radio_02");
  ASSERT_NE(sample, nullptr);
  sample->click();
  const QStringList changed = snapshot(page(8));
  press(Qt::Key_8, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([this] { return settled({8, 1, 8}); }));
  EXPECT_EQ(snapshot(page(8)), changed);
  // And the open mini-calculators stay open on their key.
  press(Qt::Key_9, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([this] { return settled({9, 2, -1}); }));
  press(Qt::Key_9, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_TRUE(settled({9, 2, -1}));
}

TEST_F(MainKeysTest, CtrlDigitDuringAnAnimationWaitsForTheBarAndThenOpensTheTool) {
  bar()->setAnimationDuration(400);
  // While "Разное" opens.
  QTest::mouseClick(bar()->title(1), Qt::LeftButton);
  ASSERT_TRUE(bar()->isAnimating());
  press(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(frm_main->PageIndex(), 0);  // nothing yet: a click now would be ignored
  ASSERT_TRUE(WaitUntil([this] { return settled({1, 0, 6}); }));
  EXPECT_EQ(bar()->state(1), GroupState::Closed);
  EXPECT_EQ(find<QComboBox>("apacheII_cmb_01")->currentIndex(), 0);

  // While its own group closes: it opens again, on the tool.
  QTest::mouseClick(bar()->title(0), Qt::LeftButton);
  ASSERT_EQ(bar()->state(0), GroupState::Closing);
  press(Qt::Key_6, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([this] { return settled({6, 0, 2}); }));

  // Two keys during one animation: the last one wins.
  QTest::mouseClick(bar()->title(2), Qt::LeftButton);
  ASSERT_TRUE(bar()->isAnimating());
  press(Qt::Key_3, Qt::ControlModifier);
  press(Qt::Key_7, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([this] { return settled({7, 1, 7}); }));
  EXPECT_EQ(bar()->state(0), GroupState::Closed);
  EXPECT_EQ(bar()->state(2), GroupState::Closed);
}

class RecordKeysTest : public MainKeysTest {
 protected:
  void SetUp() override {
    MainKeysTest::SetUp();
    ASSERT_TRUE(folder_.valid());
    tarvolin::SetRecordClock([] { return QDateTime(QDate(2026, 12, 20), QTime(14, 5)); });
    QGuiApplication::clipboard()->clear();
  }
  QString clipboard() const { return QGuiApplication::clipboard()->text(); }
  bool saved(const char* name) const {
    QFile f(folder_.path(name));
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
  }
  // The page's menu, copied by the mouse: what the key must give too.
  QString copiedByMenu(QWidget* on) {
    QMenu* menu = OpenContextMenu(on);
    if (!menu) return QStringLiteral("<no menu>");
    const QList<QAction*> actions = menu->actions();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions.at(0)).center());
    return clipboard();
  }

  PrintToFolder folder_;
};

TEST_F(RecordKeysTest, KeysOnAToolPageRunItsMenuAndTheMenuShowsThem) {
  rateApache();
  activateMain();
  find<QWidget>("apacheII_cmb_03")->setFocus();
  press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QString byKey = clipboard();
  EXPECT_TRUE(byKey.startsWith("APACHE II\n")) << byKey.toStdString();
  EXPECT_TRUE(byKey.endsWith("Риск смерти (скорректированный): 12,19%\n"));
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(copiedByMenu(find<QWidget>("apacheII_label_01")), byKey);

  activateMain();
  press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(saved("saved.pdf"));
  EXPECT_TRUE(folder_.proposed().endsWith("APACHE_II_2026-12-20_14-05.pdf"));
  press(Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(saved("printed.pdf"));
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();

  // The menu shows the keys beside its entries.
  QMenu* menu = OpenContextMenu(find<QWidget>("apacheII_label_01"));
  ASSERT_NE(menu, nullptr);
  QStringList keys;
  for (const QAction* a : menu->actions()) keys << a->shortcut().toString();
  EXPECT_EQ(keys, (QStringList{"Ctrl+Shift+C", "Ctrl+P", "Ctrl+S"}));
  menu->close();

  // On the start page the keys do nothing.
  frm_main->SelectPage(0);
  activateMain();
  QGuiApplication::clipboard()->clear();
  press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(clipboard().isEmpty());
}

TEST_F(RecordKeysTest, KeysInAMiniCalculatorBlockRunThatBlocksMenu) {
  frm_main->SelectPage(2);  // a tool page behind the mini-calculators
  clickTitle(2);
  auto* frame = qobject_cast<Tform_minicalcs*>(bar()->frame(2));
  ASSERT_NE(frame, nullptr);
  frame->sSpinEdit1->setValue(120);
  frame->sSpinEdit2->setValue(80);
  QTest::mouseClick(frame->sSpeedButton1, Qt::LeftButton);
  ASSERT_EQ(frame->sPanel2->text(), "93,33");

  activateMain();
  frame->sSpinEdit2->setFocus();
  press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(clipboard(),
            "Среднее АД\nМини-калькуляторы\n20.12.2026 14:05\n\n"
            "АДсист:\t120 mmHg\nАДдиаст.:\t80 mmHg\n\nСреднее АД: 93,33\n");
  press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(saved("saved.pdf"));
  EXPECT_TRUE(folder_.proposed().contains("2026-12-20_14-05.pdf"));

  // Another block holds the focus: its own record.
  frame->sSpinEdit3->setFocus();
  press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(clipboard().startsWith(frame->sPanel5->text() + QLatin1Char('\n')))
      << clipboard().toStdString();

  // The focus on the page: the page's record.
  find<QWidget>("sofa_cmb_01")->setFocus();
  press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(clipboard().startsWith("SOFA\n")) << clipboard().toStdString();
}

}  // namespace
