// The viewer's keys with the Russian layout active, as these users type: a
// real X server (the CTest entry runs this under xvfb-run, on a display of
// its own), the layouts set by setxkbmap and real key presses by xdotool,
// given as key codes, so the X server turns them into the Russian letters of
// the active layout and Qt sees what a keyboard sends. Skipped on any other
// platform (the offscreen run of every test).
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

#include "find_bar.h"
#include "main_window_fixture.h"
#include "unit_rules.h"
#include "x_keyboard.h"

namespace {

// Key codes of a PC keyboard under X (evdev): "=", "-", "0" and F3 (xdotool
// reads a number of two digits as a key code).
constexpr const char* kEqual = "21";
constexpr const char* kMinus = "20";
constexpr const char* kZero = "19";
constexpr const char* kF3 = "69";

// How the letter keys are pressed: the key bearing F and А, then the keys
// that write "балл" in the Russian layout (",", F, K, K in the Latin one).
struct LetterKeys {
  QString f;
  QStringList ball;
};

class RussianLayoutTest : public MainWindowTest {
 protected:
  void SetUp() override {
    if (!OnXServer()) GTEST_SKIP() << "needs an X server: run by the CTest entry under xvfb-run";
    MainWindowTest::SetUp();
  }

  static void press(const QStringList& keys) {
    ASSERT_TRUE(PressKeys(keys)) << keys.join(' ').toStdString();
  }

  static QString count() { return frm_rules->find_bar->find_count->text(); }

  // Opens the GCS document, presses the viewer's keys and checks each.
  void readWithTheKeys(const LetterKeys& letters) {
    tarvolin::Guarded([] { frm_main->gsc_btn_rulesClick(); });
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_rules));
    frm_rules->rich_edit->setFocus(Qt::OtherFocusReason);

    // Ctrl and the key bearing F and А: the find bar.
    press({QStringLiteral("ctrl+") + letters.f});
    ASSERT_TRUE(WaitUntil([] { return frm_rules->find_bar && frm_rules->find_bar->isVisible(); }))
        << "Ctrl+F/А opened no find bar";
    ASSERT_TRUE(WaitUntil([] { return frm_rules->find_bar->find_edit->hasFocus(); }));
    // The same keys without Ctrl write Russian: the layout is Russian.
    press(letters.ball);
    ASSERT_TRUE(WaitUntil([] { return frm_rules->find_bar->find_edit->text().size() == 4; }));
    ASSERT_EQ(frm_rules->find_bar->find_edit->text(), "балл");
    ASSERT_TRUE(WaitUntil([] { return count().startsWith(QStringLiteral("1 из ")); }))
        << count().toStdString();
    const QString total = count().mid(5);
    press({kF3});
    EXPECT_TRUE(WaitUntil([&] { return count() == QStringLiteral("2 из ") + total; }))
        << count().toStdString();
    press({QStringLiteral("shift+%1").arg(kF3)});
    EXPECT_TRUE(WaitUntil([&] { return count() == QStringLiteral("1 из ") + total; }))
        << count().toStdString();

    press({QStringLiteral("ctrl+%1").arg(kEqual)});
    EXPECT_TRUE(WaitUntil([] { return frm_rules->ZoomPercent() == 110; }));
    press({QStringLiteral("ctrl+shift+%1").arg(kEqual)});  // Ctrl and "+"
    EXPECT_TRUE(WaitUntil([] { return frm_rules->ZoomPercent() == 125; }));
    press({QStringLiteral("ctrl+%1").arg(kMinus)});
    EXPECT_TRUE(WaitUntil([] { return frm_rules->ZoomPercent() == 110; }));
    press({QStringLiteral("ctrl+%1").arg(kZero)});
    EXPECT_TRUE(WaitUntil([] { return frm_rules->ZoomPercent() == 100; }));

    // Escape: the bar first, then the viewer.
    press({QStringLiteral("Escape")});
    EXPECT_TRUE(WaitUntil([] { return !frm_rules->find_bar->isVisible(); }));
    EXPECT_TRUE(frm_rules->isVisible());
    press({QStringLiteral("Escape")});
    EXPECT_TRUE(WaitUntil([] { return !frm_rules->isVisible(); }));
  }
};

// Russian as the second layout, the active one, as a layout switch leaves it.
// xdotool presses a key in the group of the key's symbol (it locks that group
// for the press), so the letters are named by their Russian symbols: each
// press then comes with the Russian group active, as from a user's keyboard.
TEST_F(RussianLayoutTest, ViewerKeysWithUsRuAndRussianSelected) {
  ASSERT_TRUE(SelectRussianOfUsRu());
  readWithTheKeys({QStringLiteral("Cyrillic_a"),
                   {QStringLiteral("Cyrillic_be"), QStringLiteral("Cyrillic_a"),
                    QStringLiteral("Cyrillic_el"), QStringLiteral("Cyrillic_el")}});
  ASSERT_TRUE(ResetLayouts());
}

// Russian as the first layout, active from the start; the keys by their key
// codes (pressed in the first group).
TEST_F(RussianLayoutTest, ViewerKeysWithRuUs) {
  ASSERT_TRUE(RunTool(
      QStringLiteral("setxkbmap"),
      {QStringLiteral("-layout"), QStringLiteral("ru,us"), QStringLiteral("-option"), QString()}));
  readWithTheKeys(
      {QStringLiteral("41"),
       {QStringLiteral("59"), QStringLiteral("41"), QStringLiteral("45"), QStringLiteral("45")}});
  ASSERT_TRUE(ResetLayouts());
}

}  // namespace
