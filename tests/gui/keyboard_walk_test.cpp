// A user without a mouse: every page, the correction dialog, the viewer, the
// About window and a mini-calculator reached by Tab, Space, Enter and the
// keys of a drop-down, with no mouse event on the way.
#include <QAccessible>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTreeWidget>

#include "apache_page.h"
#include "button_edit.h"
#include "keyboard_fixture.h"
#include "minicalcs.h"
#include "unit_about.h"
#include "unit_apacheII_correct.h"
#include "unit_minicalcs.h"
#include "unit_rules.h"

// Readable names in failure messages.
static void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(", ").toStdString(); }

namespace {

using tarvolin::FrameBar;

// Counts the mouse events that reach any widget.
class MouseWatch : public QObject {
 public:
  MouseWatch() { qApp->installEventFilter(this); }
  ~MouseWatch() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        ++count;
        break;
      default:
        break;
    }
    return false;
  }
};

class KeyboardWalkTest : public KeyboardTest {
 protected:
  // What a screen reader reads of a control.
  static QString accessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
  }
};

TEST_F(KeyboardWalkTest, StartPageTabCycleIsTheBarThenItsButtons) {
  tabTo("frame_barItems0");
  EXPECT_EQ(tabCycle(), (QStringList{"frame_barItems0", "frame_barItems1", "frame_barItems2",
                                     "main_about", "main_btn_exit"}));
}

// An open group's frame buttons follow its title, before the next title, in
// both directions.
TEST_F(KeyboardWalkTest, FrameButtonsFollowTheirTitleForwardAndBackward) {
  openGroupByKeyboard(0);
  EXPECT_EQ(tabCycle(), (QStringList{"frame_barItems0", "btn_apache2", "btn_gcs", "btn_nihss",
                                     "btn_mods", "btn_saps", "btn_sofa", "frame_barItems1",
                                     "frame_barItems2", "main_about", "main_btn_exit"}));
  tabTo("frame_barItems1");
  key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(nameOf(focusedControl()), "btn_sofa");

  // Enter on a title works as Space: it opens "Разное" and closes "Шкалы".
  key(Qt::Key_Tab);
  ASSERT_EQ(nameOf(focusedControl()), "frame_barItems1");
  key(Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return atRest(); }));
  EXPECT_EQ(bar()->state(1), FrameBar::GroupState::Open);
  EXPECT_EQ(bar()->state(0), FrameBar::GroupState::Closed);
  EXPECT_EQ(tabCycle(),
            (QStringList{"frame_barItems1", "sSpeedButton2", "sSpeedButton1", "frame_barItems2",
                         "main_about", "main_btn_exit", "frame_barItems0"}));
  // Enter again closes it.
  key(Qt::Key_Enter);
  ASSERT_TRUE(WaitUntil([&] { return atRest(); }));
  EXPECT_EQ(bar()->state(1), FrameBar::GroupState::Closed);
}

struct PageWalk {
  int group;
  const char* button;
  int index;
  QStringList order;  // the page's controls as Tab visits them
};

// Every tool page through the bar, its controls in reading order, and its
// Close button pressed by Enter.
TEST_F(KeyboardWalkTest, EveryPageOpensFromTheBarAndTabsInReadingOrder) {
  MouseWatch mouse;
  const auto scale = [](const char* prefix, int lists, const char* clear, const char* rules,
                        const char* close) {
    QStringList names;
    for (int i = 1; i <= lists; ++i)
      names << QStringLiteral("%1_cmb_%2").arg(prefix).arg(i, 2, 10, QLatin1Char('0'));
    names << clear;
    if (rules) names << rules;
    names << close;
    return names;
  };
  QStringList apache =
      scale("apacheII", 14, "apacheII_btn_clear", "apacheII_btn_rules", "apacheII_btn_close");
  apache.insert(14, "apacheII_cmb_15");
  const PageWalk walks[] = {
      {0, "btn_apache2", 6, apache},
      {0, "btn_gcs", 1, scale("gcs", 3, "gsc_btn_clear", "gsc_btn_rules", "gsc_btn_close")},
      {0, "btn_nihss", 5,
       scale("nihss", 15, "nihss_btn_clear", "nihss_btn_rules", "nihss_btn_close")},
      {0, "btn_mods", 3, scale("mods", 6, "mods_btn_clear", "mods_btn_rules", "mods_btn_close")},
      {0, "btn_saps", 4, scale("saps", 15, "saps_btn_clear", "saps_btn_rules", "saps_btn_close")},
      {0, "btn_sofa", 2, scale("sofa", 6, "sofa_btn_clear", "sofa_btn_rules", "sofa_btn_close")},
      {1,
       "sSpeedButton2",
       7,
       // The groups of the modes not chosen are disabled, all but their radio.
       {"calc_radio_01", "calc_edit_01", "calc_edit_02", "calc_radio_02", "calc_edit_05",
        "calc_edit_06", "calc_radio_03", "calc_edit_07", "calc_cmb_01", "calc_radio_04",
        "calc_btn_clear", "calc_btn_close"}},
      // One stop per exclusive radio pair; the arrow keys move inside it.
      {1,
       "sSpeedButton1",
       8,
       {"kos_radio_01", "kos_edit_01", "kos_edit_02", "kos_edit_03", "kos_edit_04", "kos_radio_03",
        "kos_edit_06", "kos_radio_05", "kos_edit_07", "kos_radio_07", "kos_edit_08", "kos_radio_09",
        "kos_edit_09", "kos_radio_11", "kos_edit_10", "kos_edit_11", "kos_cmb_01", "kos_btn_clear",
        "kos_btn_close"}},
  };
  for (const PageWalk& walk : walks) {
    SCOPED_TRACE(walk.button);
    if (bar()->state(walk.group) != FrameBar::GroupState::Open) openGroupByKeyboard(walk.group);
    tabTo(walk.button);
    key(Qt::Key_Return);
    ASSERT_EQ(frm_main->PageIndex(), walk.index);

    // From the frame button, Tab passes the rest of the bar, then the page.
    tabTo(walk.order.first().toLatin1().constData());
    QStringList visited;
    for (int i = 0; i < walk.order.size(); ++i) {
      visited << nameOf(focusedControl());
      key(Qt::Key_Tab);
    }
    EXPECT_EQ(visited, walk.order);
    // After the page, Tab goes round to the bar.
    EXPECT_EQ(nameOf(focusedControl()), "frame_barItems0");

    tabTo(walk.order.last().toLatin1().constData(), Qt::ShiftModifier);
    key(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return atRest() && frm_main->PageIndex() == 0; }));
    EXPECT_EQ(bar()->state(walk.group), FrameBar::GroupState::Closed);
  }
  EXPECT_EQ(mouse.count, 0);
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
}

// The mini-calculators' frame is taller than the bar: a button reached by
// Shift+Tab from the page is scrolled into view.
TEST_F(KeyboardWalkTest, ShiftTabIntoTheBarScrollsToTheFocusedButton) {
  openGroupByKeyboard(2);
  auto* frame = qobject_cast<Tform_minicalcs*>(bar()->frame(2));
  ASSERT_NE(frame, nullptr);
  QWidget* viewport = bar()->viewport();
  const auto shown = [viewport](QWidget* w) {
    return viewport->rect().contains(QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()));
  };
  ASSERT_FALSE(shown(frame->sSpeedButton5)) << "the frame fits; nothing to scroll";
  tabTo("main_about");
  key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(nameOf(focusedControl()), "sSpeedButton5");
  EXPECT_TRUE(shown(frame->sSpeedButton5));
}

// The doses page's unchecked mode radio takes the focus and Space switches
// the mode, as a click does.
TEST_F(KeyboardWalkTest, SpaceOnADosesModeRadioSwitchesItsGroup) {
  openGroupByKeyboard(1);
  tabTo("sSpeedButton2");
  key(Qt::Key_Space);
  ASSERT_EQ(frm_main->PageIndex(), 7);
  tabTo("calc_radio_02");
  key(Qt::Key_Space);
  auto* radio1 = find<QRadioButton>("calc_radio_01");
  auto* radio2 = find<QRadioButton>("calc_radio_02");
  EXPECT_TRUE(radio2->isChecked());
  EXPECT_FALSE(radio1->isChecked());
  EXPECT_FALSE(find<QWidget>("calc_edit_01")->isEnabled());
  EXPECT_TRUE(find<QWidget>("calc_edit_03")->isEnabled());
}

// Alt+Down or F4 in the correction input opens the dialog; the keyboard
// moves in the tree without writing, Enter picks the current node, and the
// dialog closes by its "Закрыть".
TEST_F(KeyboardWalkTest, CorrectionDialogOpensFromItsInputAndPicksByEnter) {
  MouseWatch mouse;
  openGroupByKeyboard(0);
  pressByKeyboard("btn_apache2");
  ASSERT_EQ(frm_main->PageIndex(), 6);
  auto* edit = find<tarvolin::ButtonEdit>("apacheII_cmb_15");

  for (const auto& [k, mods] :
       {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_F4, Qt::NoModifier}}) {
    tabTo("apacheII_cmb_15");
    key(k, mods);
    ASSERT_TRUE(frm_apacheII_correct->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_apacheII_correct));
    QTreeWidget* tree = frm_apacheII_correct->sTreeView1;
    ASSERT_TRUE(WaitUntil([&] { return tree->hasFocus(); }));
    EXPECT_EQ(edit->text(), "0");

    // Home: "Неоперированные пациенты"; open it and go to the first leaf of
    // its first group, "Аспирация или отравления или токсины" (-0.142).
    key(Qt::Key_Home);
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_EQ(Tfrm_apacheII_correct::NodeIndex(tree->currentItem()), 2);
    EXPECT_EQ(edit->text(), "0");  // moving the selection writes nothing
    key(Qt::Key_Return);
    EXPECT_EQ(edit->text(), "-0,142");

    pressByKeyboard("sSpeedButton3");
    EXPECT_FALSE(frm_apacheII_correct->isVisible());
    activate(frm_main);
    // Back on the page for the second key: the input as it was.
    tabTo("apacheII_btn_clear");
    key(Qt::Key_Space);
    EXPECT_EQ(edit->text(), "0");
  }
  EXPECT_EQ(mouse.count, 0);
}

// A mini-calculator computes from the keyboard: typed values, Tab to
// "Считать", Enter; the result reads as the calculator's own text.
TEST_F(KeyboardWalkTest, MiniCalculatorComputesThroughItsButton) {
  MouseWatch mouse;
  openGroupByKeyboard(2);
  auto* frame = qobject_cast<Tform_minicalcs*>(bar()->frame(2));
  ASSERT_NE(frame, nullptr);
  tabTo("sSpinEdit1");
  QTest::keyClicks(QApplication::focusWidget(), "120");
  key(Qt::Key_Tab);
  ASSERT_EQ(nameOf(focusedControl()), "sSpinEdit2");
  QTest::keyClicks(QApplication::focusWidget(), "80");
  key(Qt::Key_Tab);
  ASSERT_EQ(nameOf(focusedControl()), "sSpeedButton1");
  key(Qt::Key_Return);
  const QString expected = QString::fromStdString(tarvolin::MeanArterialPressure(120, 80));
  EXPECT_EQ(frame->sPanel2->text(), expected);
  // Read with its calculator's title before it.
  EXPECT_TRUE(accessibleName(frame->sPanel2).endsWith(QStringLiteral(": ") + expected))
      << accessibleName(frame->sPanel2).toStdString();
  // The press left the focus on the button; the fields kept their values.
  EXPECT_EQ(nameOf(focusedControl()), "sSpeedButton1");

  // The Glasgow lists and their button: Space opens nothing here, the arrow
  // keys choose, Space on "Считать" computes.
  tabTo("gcs_cmb_01");
  key(Qt::Key_Down);
  key(Qt::Key_Tab);
  key(Qt::Key_Down);
  key(Qt::Key_Tab);
  key(Qt::Key_Down);
  key(Qt::Key_Tab);
  ASSERT_EQ(nameOf(focusedControl()), "sSpeedButton2");
  key(Qt::Key_Space);
  EXPECT_EQ(frame->sPanel8->text(), QString::fromStdString(tarvolin::MiniGlasgow(1, 1, 1)));
  EXPECT_EQ(mouse.count, 0);
}

// The viewer and the About window close by Escape; both are reached by Enter
// on their buttons.
TEST_F(KeyboardWalkTest, EscapeClosesTheViewerAndTheAboutWindow) {
  MouseWatch mouse;
  pressByKeyboard("main_about");
  ASSERT_TRUE(frm_about->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(frm_about));
  ASSERT_TRUE(WaitUntil([] {
    return QApplication::focusWidget() != nullptr &&
           QApplication::focusWidget()->window() == frm_about;
  }));
  key(Qt::Key_Escape);
  EXPECT_FALSE(frm_about->isVisible());
  activate(frm_main);

  openGroupByKeyboard(0);
  pressByKeyboard("btn_gcs");
  pressByKeyboard("gsc_btn_rules");
  ASSERT_TRUE(frm_rules->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(frm_rules));
  ASSERT_TRUE(WaitUntil([] {
    return QApplication::focusWidget() != nullptr &&
           QApplication::focusWidget()->window() == frm_rules;
  }));
  key(Qt::Key_Escape);
  EXPECT_FALSE(frm_rules->isVisible());
  EXPECT_EQ(mouse.count, 0);
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
}

// The arrow keys move inside an acid-base radio pair and choose, as a click.
TEST_F(KeyboardWalkTest, ArrowKeysChooseInsideAnAcidBaseRadioPair) {
  openGroupByKeyboard(1);
  pressByKeyboard("sSpeedButton1");
  ASSERT_EQ(frm_main->PageIndex(), 8);
  auto* measured = find<QRadioButton>("kos_radio_03");
  auto* calculated = find<QRadioButton>("kos_radio_04");
  ASSERT_TRUE(calculated->isChecked());
  tabTo("kos_radio_03");
  key(Qt::Key_Space);
  EXPECT_TRUE(measured->isChecked());
  EXPECT_FALSE(calculated->isChecked());
  key(Qt::Key_Right);
  EXPECT_EQ(nameOf(focusedControl()), "kos_radio_04");
  EXPECT_TRUE(calculated->isChecked());
}

// A click on a flat button still leaves the focus in the field.
TEST_F(KeyboardWalkTest, AClickOnAButtonKeepsTheFocusInTheField) {
  clickTitle(2);
  auto* frame = qobject_cast<Tform_minicalcs*>(bar()->frame(2));
  ASSERT_NE(frame, nullptr);
  tabTo("sSpinEdit3");
  QTest::mouseClick(frame->sSpeedButton3, Qt::LeftButton);
  EXPECT_EQ(nameOf(focusedControl()), "sSpinEdit3");
  QTest::mouseClick(find<QToolButton>("frame_barItems0"), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return atRest(); }));
  click("btn_gcs");
  EXPECT_NE(nameOf(focusedControl()), "btn_gcs");
  EXPECT_NE(nameOf(focusedControl()), "frame_barItems0");
}

}  // namespace
