// The keyboard focus can be seen: a control reached by Tab shows a ring of at
// least 3:1 contrast against the colours on both sides of it, and against
// what the same place shows without the focus (a hovered list looks different
// from a focused one). Measured on the rendered windows.
#include <QFile>
#include <QHash>
#include <QTextBrowser>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "apache_page.h"
#include "button_edit.h"
#include "keyboard_fixture.h"
#include "unit_about.h"
#include "unit_apacheII_correct.h"
#include "unit_rules.h"

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, MatchesKnownPairs) {
  EXPECT_NEAR(contrast(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(contrast(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
  // The old focus signs: the lists' hover border and the buttons' dots.
  EXPECT_LT(contrast(QColor(0xE3, 0xB6, 0x51), QColor(0xEA, 0xF2, 0xFB)), 3.0);
}

// The ring's colour against every colour of the skin that can stand beside
// a focused control: backgrounds, panels, lists, borders, hover and pressed
// fills (the pressed border is the nearest, 3.7:1).
TEST(ContrastRatio, FocusColourAgainstTheSkin) {
  QFile qss(QStringLiteral(":/theme.qss"));
  ASSERT_TRUE(qss.open(QIODevice::ReadOnly));
  const QString sheet = QString::fromUtf8(qss.readAll());
  const QColor ring(0x15, 0x42, 0x8B);
  EXPECT_TRUE(sheet.contains(QStringLiteral("border: 2px solid #15428B")));
  const char* const neighbours[] = {
      "#EEF4FC", "#D7E6F7", "#E4EEFA", "#CFE0F5", "#E6EFFA", "#D5E4F6", "#E3EFFF", "#C4DDFF",
      "#ADD1FF", "#C0DBFF", "#FFFCE2", "#FFE7A2", "#FFD86B", "#FFE79B", "#FFE9B5", "#FFD57E",
      "#FFC34F", "#FFDA86", "#FFFCE8", "#FFEDB4", "#FFE38C", "#FFF0C0", "#F8D48A", "#F5BC64",
      "#F3A73E", "#F8CA75", "#EAF2FB", "#F7FAFE", "#E3EDF9", "#F3F7FD", "#FFFFFF", "#E4ECF7",
      "#A5BDDE", "#B6CBE8", "#99B4D8", "#A6BEDE", "#DCE8F7", "#DBCE99", "#C29B46", "#E3B651",
  };
  for (const char* n : neighbours) EXPECT_GE(contrast(ring, QColor(n)), 3.0) << n;
}

class FocusVisibilityTest : public KeyboardTest {
 protected:
  struct Edge {
    QColor ring;
    QColor outside;
    QColor inside;
  };

  static QImage windowImage(QWidget* w) {
    QCoreApplication::processEvents();
    return w->window()->grab().toImage();
  }

  // A column of the bottom edge of `w` where the control shows its own
  // background three rows inside (not a letter of its text): the first in
  // its middle half with the commonest colour of that row.
  static int edgeColumn(QWidget* w, const QImage& img) {
    const QPoint origin = w->mapTo(w->window(), QPoint(0, 0));
    const int y = origin.y() + w->height() - 4;
    const int from = origin.x() + w->width() / 4;
    const int to = origin.x() + w->width() * 3 / 4;
    QHash<QRgb, int> counts;
    for (int x = from; x <= to; ++x) ++counts[img.pixel(x, y)];
    QRgb common = img.pixel(from, y);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
      if (it.value() > counts.value(common)) common = it.key();
    for (int x = from; x <= to; ++x)
      if (img.pixel(x, y) == common) return x;
    return from;
  }

  // At that column: the more distinct of the last two rows (a 1-pixel frame
  // may be drawn one row in), the pixel below it and the pixel three rows in.
  static Edge bottomEdge(QWidget* w, const QImage& img, int x) {
    const int bottom = w->mapTo(w->window(), QPoint(0, 0)).y() + w->height() - 1;
    const QColor outside = img.pixelColor(x, std::min(bottom + 1, img.height() - 1));
    const int y = contrast(img.pixelColor(x, bottom - 1), outside) >
                          contrast(img.pixelColor(x, bottom), outside)
                      ? bottom - 1
                      : bottom;
    return {img.pixelColor(x, y), outside, img.pixelColor(x, bottom - 3)};
  }

  // Focuses `name` by Tab and checks its ring against both sides and
  // against the same place without the focus.
  void checkRing(const char* name, QWidget* leaveTo) {
    SCOPED_TRACE(name);
    tabTo(name);
    QWidget* w = focusedControl();
    ASSERT_NE(w, nullptr);
    const QImage focusedImage = windowImage(w);
    const int x = edgeColumn(w, focusedImage);
    const Edge focused = bottomEdge(w, focusedImage, x);
    leaveTo->setFocus(Qt::TabFocusReason);
    const Edge plain = bottomEdge(w, windowImage(w), x);
    w->setFocus(Qt::TabFocusReason);
    const auto hex = [](const QColor& c) { return c.name().toStdString(); };
    EXPECT_GE(contrast(focused.ring, focused.outside), 3.0)
        << hex(focused.ring) << " on " << hex(focused.outside);
    EXPECT_GE(contrast(focused.ring, focused.inside), 3.0)
        << hex(focused.ring) << " around " << hex(focused.inside);
    EXPECT_GE(contrast(focused.ring, plain.ring), 3.0)
        << hex(focused.ring) << " where the unfocused control shows " << hex(plain.ring);
  }
};

TEST_F(FocusVisibilityTest, EveryKindOfControlOfTheMainWindowShowsItsFocus) {
  QWidget* title0 = find("frame_barItems0");
  checkRing("main_about", title0);
  checkRing("frame_barItems1", find("main_about"));

  openGroupByKeyboard(0);
  checkRing("btn_gcs", title0);
  key(Qt::Key_Return);
  checkRing("gcs_cmb_01", title0);
  checkRing("gsc_btn_rules", title0);

  pressByKeyboard("btn_apache2");
  checkRing("apacheII_cmb_15", title0);

  openGroupByKeyboard(1);
  pressByKeyboard("sSpeedButton2");
  checkRing("calc_edit_01", title0);
  checkRing("calc_radio_01", title0);
  pressByKeyboard("sSpeedButton1");
  checkRing("kos_radio_03", title0);
  checkRing("kos_cmb_01", title0);

  openGroupByKeyboard(2);
  checkRing("sSpinEdit1", title0);
  checkRing("sSpeedButton1", title0);
}

TEST_F(FocusVisibilityTest, TheOtherWindowsShowTheirFocus) {
  openGroupByKeyboard(0);
  pressByKeyboard("btn_apache2");
  tabTo("apacheII_cmb_15");
  key(Qt::Key_F4);
  ASSERT_TRUE(QTest::qWaitForWindowActive(frm_apacheII_correct));
  checkRing("sTreeView1", frm_apacheII_correct->sSpeedButton1);
  checkRing("sSpeedButton3", frm_apacheII_correct->sTreeView1);
  key(Qt::Key_Return);
  activate(frm_main);

  pressByKeyboard("apacheII_btn_rules");
  ASSERT_TRUE(QTest::qWaitForWindowActive(frm_rules));
  checkRing("btn_close", frm_rules->rich_edit);
  checkRing("rich_edit", frm_rules->btn_close);
  // The find bar's field and buttons, in the order Tab walks them.
  key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(frm_rules->find_bar, nullptr);
  EXPECT_EQ(tabCycle(), QStringList({"find_edit", "find_previous", "find_next", "find_close",
                                     "btn_close", "rich_edit"}));
  checkRing("find_edit", frm_rules->btn_close);
  checkRing("find_next", frm_rules->btn_close);
  key(Qt::Key_Escape);  // the bar
  key(Qt::Key_Escape);

  openAboutByKeyboard("apacheII_btn_close");
  checkRing("kos_btn_close", frm_about->rich_edit);
  checkRing("rich_edit", frm_about->kos_btn_close);
  key(Qt::Key_Escape);
  EXPECT_FALSE(frm_about->isVisible());
}

// The ring is the frame's two pixels all round, drawn outside the text area:
// the document never shows in the ring's rows, so what the ring is seen
// against does not depend on where the document's fonts put a line. The text
// area neither moves nor shrinks with the focus (no reflow).
TEST_F(FocusVisibilityTest, TheRingAndTheFrameLieOutsideTheText) {
  const auto check = [](QTextBrowser* view, QWidget* other) {
    SCOPED_TRACE(view->window()->objectName().toStdString());
    const QColor ring(0x15, 0x42, 0x8B);
    const QColor frame(0x99, 0xB4, 0xD8);
    const QColor base = view->palette().color(QPalette::Base);
    const int x = view->width() / 2;
    const int bottom = view->height() - 1;
    other->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QRect plain = view->viewport()->geometry();
    EXPECT_GE(plain.top(), 2);
    EXPECT_GE(plain.left(), 2);
    EXPECT_LE(plain.bottom(), bottom - 2);
    QImage img = view->grab().toImage();
    EXPECT_EQ(img.pixelColor(x, 0), frame);
    EXPECT_EQ(img.pixelColor(x, 1), base);
    EXPECT_EQ(img.pixelColor(x, bottom), frame);
    EXPECT_EQ(img.pixelColor(x, bottom - 1), base);
    view->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->hasFocus());
    EXPECT_EQ(view->viewport()->geometry(), plain);
    img = view->grab().toImage();
    for (int y : {0, 1, bottom - 1, bottom}) EXPECT_EQ(img.pixelColor(x, y), ring) << y;
  };
  openViewerByKeyboard("btn_apache2", "apacheII_btn_rules");
  check(frm_rules->rich_edit, frm_rules->btn_close);
  key(Qt::Key_Escape);
  openAboutByKeyboard("apacheII_btn_close");
  check(frm_about->rich_edit, frm_about->kos_btn_close);
  key(Qt::Key_Escape);
}

}  // namespace
