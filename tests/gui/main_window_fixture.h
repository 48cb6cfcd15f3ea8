#pragma once
// Creates the program's real windows for one test and tears them down after.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QString>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "application.h"
#include "frame_bar.h"
#include "start_up.h"
#include "unit_main.h"

// Waits for a condition while processing events; false on timeout.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 3000) {
  QElapsedTimer t;
  t.start();
  while (!condition()) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::qWait(1);
  }
  return true;
}

// A right-click at w's centre as the platform delivers it (or the menu key,
// with the reason Keyboard): the event goes to w and on to its parents until
// one takes it. Returns the menu that opened, or null.
inline QMenu* OpenContextMenu(QWidget* w,
                              QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
  const QPoint at = w->rect().center();
  QContextMenuEvent e(reason, at, w->mapToGlobal(at));
  QApplication::sendEvent(w, &e);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors_.clear();
    tarvolin::SetErrorReporter([this](const QString& m) { errors_ << m; });
    tarvolin::OpenMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_main));
  }
  void TearDown() override {
    DestroyApplicationWindows();
    QCoreApplication::processEvents();
    tarvolin::SetErrorReporter(nullptr);
  }

  template <typename T = QWidget>
  T* find(const char* name) const {
    return frm_main->findChild<T*>(QString::fromLatin1(name));
  }
  QString text(const char* name) const {
    QObject* o = frm_main->findChild<QObject*>(QString::fromLatin1(name));
    return o ? o->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
  }
  tarvolin::FrameBar* bar() const { return frm_main->frame_bar; }
  bool atRest() const { return !bar()->isAnimating(); }

  // Clicks a group title as a user would and waits for the bar to settle.
  void clickTitle(int group) {
    QToolButton* t = find<QToolButton>(QStringLiteral("frame_barItems%1").arg(group).toLatin1());
    ASSERT_NE(t, nullptr);
    QTest::mouseClick(t, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([this] { return atRest(); }));
  }
  void click(const char* name) {
    auto* b = find<QAbstractButton>(name);
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // A fully rated APACHE II page with the correction weight -2,108: the
  // entry the record fixtures are written for.
  void rateApache() {
    frm_main->SelectPage(6);
    const int indices[] = {2, 2, 7, 2, 5, 4, 5, 4, 4, 3, 5, 8, 4, 12};
    for (int i = 0; i < 14; ++i) {
      auto* c = find<QComboBox>(
          QStringLiteral("apacheII_cmb_%1").arg(i + 1, 2, 10, QChar('0')).toLatin1());
      ASSERT_NE(c, nullptr);
      c->setCurrentIndex(indices[i]);
    }
    QObject* correction = find<QObject>("apacheII_cmb_15");
    ASSERT_NE(correction, nullptr);
    correction->setProperty("text", QStringLiteral("-2,108"));
  }
  void openGcs() {
    if (bar()->state(0) != tarvolin::FrameBar::GroupState::Open) clickTitle(0);
    click("btn_gcs");
  }

  QStringList errors_;
};
