// The keys as a Russian-speaking user presses them: on a real X server with
// the layouts us,ru and Russian active, each key pressed by xdotool through
// the server (the key bearing P/З is Cyrillic_ze there, with Ctrl held).
// Runs on the X server of the CTest entry (x_keyboard.h); elsewhere it is
// skipped.
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QTextBrowser>

#include "main_window_fixture.h"
#include "print_to_folder.h"
#include "record_menu.h"
#include "unit_about.h"
#include "unit_rules.h"
#include "x_keyboard.h"

using GroupState = tarvolin::FrameBar::GroupState;

namespace {

// Notes the keys the application receives, as the server delivered them.
class KeyLog : public QObject {
 public:
  // The X keysym of every key press. With Ctrl held Qt reports the Latin key
  // of a Cyrillic letter (that is how its shortcuts match); the keysym shows
  // what the layout made of the key.
  QList<quint32> keys;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
      auto* e = static_cast<QKeyEvent*>(event);
      if (!e->isAutoRepeat() && !keys.contains(e->nativeVirtualKey()))
        keys << e->nativeVirtualKey();
    }
    return false;
  }
};

class RussianLayoutKeysTest : public MainWindowTest {
 protected:
  void SetUp() override {
    if (!OnXServer()) GTEST_SKIP() << "needs an X server: run by the CTest entry under xvfb-run";
    MainWindowTest::SetUp();
    ASSERT_TRUE(SelectRussianOfUsRu());
    qApp->installEventFilter(&log_);
    activateMain();
  }
  void TearDown() override {
    if (!IsSkipped()) {
      qApp->removeEventFilter(&log_);
      tarvolin::SetRecordClock(nullptr);
      EXPECT_TRUE(ResetLayouts());
      MainWindowTest::TearDown();
    }
  }
  void activateMain() {
    frm_main->raise();
    frm_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
  }
  // Presses a key combination through the X server, e.g. "ctrl+Cyrillic_ze".
  void press(const char* keys) {
    log_.keys.clear();
    ASSERT_TRUE(PressKeys({QString::fromLatin1(keys)})) << keys;
  }
  // The key reached the program as the Russian layout gives it.
  void expectReceived(quint32 key) {
    EXPECT_TRUE(WaitUntil([&] { return log_.keys.contains(key); })) << "received: " << [&] {
      QStringList k;
      for (quint32 v : log_.keys) k << QString::number(v, 16);
      return k.join(' ').toStdString();
    }();
  }

  KeyLog log_;
};

TEST_F(RussianLayoutKeysTest, TheLettersAreCyrillicAndEveryKeyStillWorks) {
  // Ctrl+digit: a scale through the closed bar, then the doses page.
  press("ctrl+2");
  ASSERT_TRUE(WaitUntil([this] {
    return atRest() && frm_main->PageIndex() == 1 && bar()->state(0) == GroupState::Open;
  }));
  press("ctrl+7");
  ASSERT_TRUE(WaitUntil([this] {
    return atRest() && frm_main->PageIndex() == 7 && bar()->state(1) == GroupState::Open;
  }));
  press("ctrl+6");
  ASSERT_TRUE(WaitUntil([this] { return atRest() && frm_main->PageIndex() == 2; }));

  // F1 on the SOFA page: its document.
  press("F1");
  ASSERT_TRUE(WaitUntil([] { return frm_rules->isVisible(); }));
  EXPECT_TRUE(frm_rules->rich_edit->document()->toPlainText().startsWith(
      "Sepsis-related Organ Failure Assessments Score"));
  frm_rules->close();
  activateMain();

  // The record keys: the keys bearing С, З and Ы.
  PrintToFolder dir;
  ASSERT_TRUE(dir.valid());
  tarvolin::SetRecordClock([] { return QDateTime(QDate(2026, 12, 20), QTime(14, 5)); });
  QGuiApplication::clipboard()->clear();
  press("ctrl+shift+Cyrillic_es");
  expectReceived(0x6f3);  // XK_Cyrillic_ES
  ASSERT_TRUE(WaitUntil([] { return QGuiApplication::clipboard()->text().startsWith("SOFA\n"); }));
  press("ctrl+Cyrillic_ze");
  expectReceived(0x6da);  // XK_Cyrillic_ze
  EXPECT_TRUE(WaitUntil([&] { return QFile::exists(dir.path("printed.pdf")); }));
  press("ctrl+Cyrillic_yeru");
  expectReceived(0x6d9);  // XK_Cyrillic_yeru
  EXPECT_TRUE(WaitUntil([&] { return QFile::exists(dir.path("saved.pdf")); }));

  // F1 on the start page: About.
  frm_main->gsc_btn_closeClick();
  activateMain();
  press("F1");
  ASSERT_TRUE(WaitUntil([] { return frm_about->isVisible(); }));
  frm_about->close();
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
}

// The viewer's own keys: Ctrl+S (Ы) saves, Ctrl+P (З) prints its document.
TEST_F(RussianLayoutKeysTest, TheViewerSavesAndPrintsByItsKeys) {
  PrintToFolder dir;
  ASSERT_TRUE(dir.valid());
  press("ctrl+1");
  ASSERT_TRUE(WaitUntil([this] { return atRest() && frm_main->PageIndex() == 6; }));
  press("F1");
  ASSERT_TRUE(WaitUntil([] { return frm_rules->isActiveWindow(); }));
  press("ctrl+Cyrillic_yeru");
  expectReceived(0x6d9);
  EXPECT_TRUE(WaitUntil([&] { return QFile::exists(dir.path("saved.pdf")); }));
  press("ctrl+Cyrillic_ze");
  expectReceived(0x6da);
  EXPECT_TRUE(WaitUntil([&] { return QFile::exists(dir.path("printed.pdf")); }));
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
}

}  // namespace
