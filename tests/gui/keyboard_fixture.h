#pragma once
// A user at the keyboard: the real windows, the main window active, keys sent
// to whatever has the focus, as the keyboard sends them.

#include <QAbstractSpinBox>

#include "main_window_fixture.h"
#include "unit_about.h"
#include "unit_rules.h"

// The control a user sees focused (a field, not the line edit inside it).
inline QWidget* focusedControl() {
  QWidget* w = QApplication::focusWidget();
  if (w && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) return w->parentWidget();
  return w;
}

inline QString nameOf(const QWidget* w) { return w ? w->objectName() : QStringLiteral("<none>"); }

class KeyboardTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    bar()->setAnimationDuration(1);
    activate(frm_main);
  }

  static void activate(QWidget* window) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }

  static void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "nothing has the focus";
    QTest::keyClick(w, static_cast<Qt::Key>(k), mods);
  }

  // Tab until `name` has the focus; fails when a whole cycle passes.
  void tabTo(const char* name, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    for (int i = 0; i < 80; ++i) {
      if (nameOf(focusedControl()) == QLatin1String(name)) return;
      key(Qt::Key_Tab, mods);
    }
    FAIL() << name << " is not reached by Tab; the focus is on "
           << nameOf(focusedControl()).toStdString();
  }

  // The names Tab visits from the focused control until it comes back.
  static QStringList tabCycle() {
    QStringList names;
    QWidget* start = focusedControl();
    for (int i = 0; i < 100; ++i) {
      names << nameOf(focusedControl());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (focusedControl() == start) break;
    }
    return names;
  }

  void openGroupByKeyboard(int group) {
    tabTo(QStringLiteral("frame_barItems%1").arg(group).toLatin1().constData());
    key(Qt::Key_Space);
    ASSERT_TRUE(WaitUntil([&] { return atRest(); }));
    ASSERT_EQ(bar()->state(group), tarvolin::FrameBar::GroupState::Open);
  }

  // Tab to a button and press it with Return.
  void pressByKeyboard(const char* name) {
    tabTo(name);
    key(Qt::Key_Return);
  }

  // A scale page's "Сведения..." pressed from the start page: its group,
  // its page, the button; the viewer comes up active.
  void openViewerByKeyboard(const char* pageButton, const char* rulesButton) {
    openGroupByKeyboard(0);
    pressByKeyboard(pageButton);
    pressByKeyboard(rulesButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_rules));
  }

  // Back in the main window, the page closed by its "Закрыть", then
  // "О программе..." on the start page; the window comes up active.
  void openAboutByKeyboard(const char* closeButton) {
    activate(frm_main);
    pressByKeyboard(closeButton);
    ASSERT_TRUE(WaitUntil([&] { return atRest() && frm_main->PageIndex() == 0; }));
    pressByKeyboard("main_about");
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_about));
  }
};
