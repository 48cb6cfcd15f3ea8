/*
 * Drives the main window with simulated mouse clicks and reads back window, page and bar state,
 * from the start page through opening and closing groups to Close and Exit. The tests build on the
 * resting state checked first: page 0 in front and three closed groups without frames. A group's
 * buttons live in a frame that exists while the group is open, so a title click has to come before
 * a button lookup. Two tables, one of start page rows and one of frame buttons, supply the
 * expected values for the loops. Frame deletion is awaited, as it may come after the state change.
 */
#include <QWindow>

#include "main_window_fixture.h"
#include "unit_about.h"
#include "unit_apacheII_correct.h"
#include "unit_rules.h"

using GroupState = tarvolin::FrameBar::GroupState;

namespace {

TEST_F(MainWindowTest, StartsOnTheStartPageWithAllGroupsClosedAndOtherWindowsHidden) {
  EXPECT_EQ(frm_main->windowTitle(), "Tarvolin");
  EXPECT_EQ(frm_main->size(), QSize(1015, 509));
  // The stack holds its nine places from the start, although a tool page is built on its first
  // selection; page indices therefore stay valid and do not shift.
  EXPECT_EQ(frm_main->pages->count(), 9);
  EXPECT_EQ(frm_main->PageIndex(), 0);
  EXPECT_EQ(frm_main->pages->currentWidget()->objectName(), "pages_main");
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(bar()->state(g), GroupState::Closed);
    EXPECT_EQ(bar()->frame(g), nullptr);
  }
  EXPECT_EQ(text("frame_barItems0"), "Шкалы");
  EXPECT_EQ(text("frame_barItems1"), "Разное");
  EXPECT_EQ(text("frame_barItems2"), "Мини-калькуляторы");
  EXPECT_EQ(bar()->title(0)->height(), 40);
  EXPECT_EQ(bar()->width(), 217);
  EXPECT_FALSE(frm_rules->isVisible());
  EXPECT_FALSE(frm_apacheII_correct->isVisible());
  EXPECT_FALSE(frm_about->isVisible());
  EXPECT_EQ(text("main_about"), "О программе...");
  EXPECT_EQ(text("main_btn_exit"), "Выход");
  EXPECT_FALSE(frm_main->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// One start page row: two object names used for lookup, then the exact texts the labels must
// carry. The description is a single string whose newline separates its two lines.
struct OverviewRow {
  const char* abbrName;
  const char* descName;
  const char* abbreviation;
  const char* description;
};

// Both panels of the start page: the rows in their order, 40 pixels apart,
// abbreviation in 24-pixel and description in 13-pixel dark blue text.
const OverviewRow kOverviewRows[] = {
    {"main_scales_abbr_1", "main_scales_desc_1", "APACHE II",
     "Acute Physiology And Chronic Health Evaluation\n"
     "Шкала оценки острых и хронических функциональных изменений"},
    {"main_scales_abbr_2", "main_scales_desc_2", "GCS",
     "Glasgow Coma Score\nШкала мозговых ком Глазго"},
    {"main_scales_abbr_3", "main_scales_desc_3", "MODS II",
     "Multiple Organ Dysfunction Score\nОценка множественной органной дисфункции"},
    {"main_scales_abbr_4", "main_scales_desc_4", "NIHSS",
     "National Institute of Health Stroke Scale\n"
     "Шкала инсульта Национального Института Здоровья США"},
    {"main_scales_abbr_5", "main_scales_desc_5", "SAPS II",
     "New Simplified Acute Physiological Score\n"
     "Новая упрощенная шкала оценки острых функциональных изменений"},
    {"main_scales_abbr_6", "main_scales_desc_6", "SOFA",
     "Sepsis-related Organ Failure Assessments Score\n"
     "Шкала оценки органной недостаточности, связанной с сепсисом"},
    {"main_other_abbr_1", "main_other_desc_1", "DC",
     "Doses Calculator\nКалькулятор доз препаратов"},
    {"main_other_abbr_2", "main_other_desc_2", "ABB",
     "Acid-Base Balance\nКислотно-основной баланс"},
};

TEST_F(MainWindowTest, StartPageRowsStand40PixelsApartInBothPanels) {
  EXPECT_EQ(frm_main->sPanel5->height(), 241);
  EXPECT_EQ(frm_main->sPanel4->height(), 96);
  // QRect::bottom() is the last row inside the panel, so + 1 gives the first row below it and + 6
  // the gap. With a top of 10 and a height of 241, bottom is 250 and the second panel starts at
  // 257.
  EXPECT_EQ(frm_main->sPanel4->y(), frm_main->sPanel5->geometry().bottom() + 1 + 6);
  const QColor blue(0x3B, 0x5A, 0x82);
  const QLabel* previous = nullptr;
  for (const OverviewRow& r : kOverviewRows) {
    SCOPED_TRACE(r.abbreviation);
    const auto* abbr = find<QLabel>(r.abbrName);
    const auto* desc = find<QLabel>(r.descName);
    ASSERT_NE(abbr, nullptr);
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(abbr->text(), QString::fromUtf8(r.abbreviation));
    EXPECT_EQ(desc->text(), QString::fromUtf8(r.description));
    EXPECT_EQ(abbr->font().pixelSize(), 24);
    EXPECT_EQ(desc->font().pixelSize(), 13);
    EXPECT_EQ(abbr->palette().color(QPalette::WindowText), blue);
    EXPECT_EQ(desc->palette().color(QPalette::WindowText), blue);
    EXPECT_EQ(desc->y(), abbr->y());
    EXPECT_LT(abbr->x(), desc->x());
    // A label's y counts from its own parent, so the 40-pixel step has a meaning only between
    // labels of one panel. The first row of a new panel is compared with nothing.
    if (previous && previous->parentWidget() == abbr->parentWidget()) {
      EXPECT_EQ(abbr->y() - previous->y(), 40);
    }
    previous = abbr;
  }
}

TEST_F(MainWindowTest, OpeningAGroupClosesTheOpenOneAndDestroysItsFrame) {
  clickTitle(0);
  ASSERT_EQ(bar()->state(0), GroupState::Open);
  // QPointer turns null when the widget is destroyed, which lets the test see the deletion without
  // touching a dangling pointer.
  QPointer<QWidget> scales = bar()->frame(0);
  ASSERT_TRUE(scales);
  EXPECT_NE(find("btn_gcs"), nullptr);
  // The open frame fills the height the three titles leave free.
  EXPECT_EQ(scales->height(), bar()->viewport()->height() - 3 * 40);

  clickTitle(1);
  EXPECT_EQ(bar()->state(0), GroupState::Closed);
  EXPECT_EQ(bar()->state(1), GroupState::Open);
  // The old button must be out of reach by name as soon as the other group is open, while the
  // frame object itself is given time to go.
  EXPECT_EQ(find("btn_gcs"), nullptr);
  EXPECT_NE(find("sSpeedButton2"), nullptr);
  ASSERT_TRUE(WaitUntil([&] { return scales.isNull(); }));
}

TEST_F(MainWindowTest, ClickingTheOpenTitleLeavesAllGroupsClosed) {
  clickTitle(2);
  ASSERT_EQ(bar()->state(2), GroupState::Open);
  clickTitle(2);
  for (int g = 0; g < 3; ++g) EXPECT_EQ(bar()->state(g), GroupState::Closed);
  EXPECT_EQ(bar()->frame(2), nullptr);
}

TEST_F(MainWindowTest, EveryReopeningCreatesAFreshFrame) {
  clickTitle(0);
  QPointer<QWidget> first = bar()->frame(0);
  clickTitle(0);
  clickTitle(0);
  // Waiting for the first frame to die proves that it was not reused. Comparing addresses would
  // not, because a new frame may be allocated where the old one stood.
  ASSERT_TRUE(WaitUntil([&] { return first.isNull(); }));
  EXPECT_NE(bar()->frame(0), nullptr);
}

// Ties a button to the group that must be open for it to exist and to the stack index and object
// name of the page it selects.
struct FrameButton {
  int group;
  const char* button;
  int page;
  const char* pageName;
};

constexpr FrameButton kFrameButtons[] = {
    {0, "btn_apache2", 6, "pages_apacheII"}, {0, "btn_gcs", 1, "pages_gcs"},
    {0, "btn_nihss", 5, "pages_nihss"},      {0, "btn_mods", 3, "pages_mods"},
    {0, "btn_saps", 4, "pages_saps"},        {0, "btn_sofa", 2, "pages_sofa"},
    {1, "sSpeedButton2", 7, "pages_calc"},   {1, "sSpeedButton1", 8, "pages_kos"},
};

TEST_F(MainWindowTest, FrameButtonsSelectTheirPageAndLeaveTheBarAsItIs) {
  for (const FrameButton& b : kFrameButtons) {
    // Rows of the same group follow one another, and a click on an open title would close the
    // group and take the button away. So group 0 is opened once for the first six rows and group 1
    // once for the last two.
    if (bar()->state(b.group) != GroupState::Open) clickTitle(b.group);
    // Taken before the click, so that the comparison afterwards shows the very same frame, not one
    // rebuilt in its place.
    QWidget* frame = bar()->frame(b.group);
    click(b.button);
    EXPECT_EQ(frm_main->PageIndex(), b.page) << b.button;
    EXPECT_EQ(frm_main->pages->currentWidget()->objectName(), b.pageName);
    EXPECT_EQ(bar()->state(b.group), GroupState::Open);
    EXPECT_EQ(bar()->frame(b.group), frame);
  }
}

// Columns of a rendered frame button: where a solid picture stands and where
// the caption's first and last ink fall, measured against each row's
// background at the left edge.
struct ButtonColumns {
  // -1 means that no such column was found.
  int pictureLeft = -1, pictureRight = -1, captionLeft = -1, captionRight = -1;
};

// Replaces the button's icon with a solid red square, which stays on the button, and scans the
// rendered image column by column. Comparing a pixel with the one at x = 2 of its own row keeps a
// vertical gradient from counting as ink. Positions are image pixels, equal to widget pixels at a
// device pixel ratio of 1.
ButtonColumns measure(QToolButton* button) {
  QPixmap solid(32, 32);
  solid.fill(Qt::red);
  button->setIcon(QIcon(solid));
  const QImage img = button->grab().toImage();
  ButtonColumns c;
  for (int x = 0; x < img.width(); ++x) {
    bool red = false, ink = false;
    for (int y = 2; y < img.height() - 2; ++y) {
      const QRgb p = img.pixel(x, y);
      if (p == QColor(Qt::red).rgb()) {
        red = true;
      } else if (p != img.pixel(2, y)) {
        ink = true;
      }
    }
    if (red) {
      if (c.pictureLeft < 0) c.pictureLeft = x;
      // Overwritten at each red column, so the last one remains; captionRight below works the same
      // way.
      c.pictureRight = x;
    } else if (ink && c.pictureRight >= 0) {
      if (c.captionLeft < 0) c.captionLeft = x;
      c.captionRight = x;
    }
  }
  return c;
}

TEST_F(MainWindowTest, FrameButtonsPlaceThePictureAfterAMarginAndTheCaptionAfterAGap) {
  for (const FrameButton& b : kFrameButtons) {
    SCOPED_TRACE(b.button);
    if (bar()->state(b.group) != GroupState::Open) clickTitle(b.group);
    auto* button = find<QToolButton>(b.button);
    ASSERT_NE(button, nullptr);
    const ButtonColumns c = measure(button);
    EXPECT_EQ(c.pictureLeft, 10);
    // A 32-pixel picture starting at 10 ends at 10 + 32 - 1 = 41. The gap then covers 42 to 51 and
    // the caption's origin is 52, which the limits 50 and 54 surround by two pixels.
    EXPECT_EQ(c.pictureRight, 41);
    // 10 pixels after the picture; a glyph's ink may stand a pixel or two
    // off its origin.
    EXPECT_GE(c.captionLeft, 50);
    EXPECT_LE(c.captionLeft, 54);
    // The whole caption fits: its last ink stands before the right edge.
    EXPECT_LT(c.captionRight, button->width() - 1);
  }
}

TEST_F(MainWindowTest, CloseCollapsesTheBarThenShowsTheStartPage) {
  openGcs();
  ASSERT_EQ(frm_main->PageIndex(), 1);
  click("gsc_btn_close");
  // Close waits for the closing animation itself.
  for (int g = 0; g < 3; ++g) EXPECT_EQ(bar()->state(g), GroupState::Closed);
  EXPECT_EQ(bar()->frame(0), nullptr);
  EXPECT_EQ(frm_main->PageIndex(), 0);
}

TEST_F(MainWindowTest, CloseWithAllGroupsClosedOnlySelectsTheStartPage) {
  // Puts a tool page in front without opening a group, so Close finds nothing to collapse.
  frm_main->SelectPage(1);
  ASSERT_EQ(frm_main->PageIndex(), 1);
  click("gsc_btn_close");
  EXPECT_EQ(frm_main->PageIndex(), 0);
  for (int g = 0; g < 3; ++g) EXPECT_EQ(bar()->state(g), GroupState::Closed);
}

TEST_F(MainWindowTest, RapidClicksDuringAnAnimationAreIgnoredAndNothingBreaks) {
  for (int round = 0; round < 5; ++round) {
    // Raw clicks follow each other without waiting for the bar to settle, so later ones can arrive
    // while a group is still moving.
    for (int g : {0, 1, 2, 0, 2, 1}) QTest::mouseClick(bar()->title(g), Qt::LeftButton);
    // Which group wins depends on timing, so the frame and its button are used only if they exist
    // at this moment.
    if (bar()->frame(0)) {
      QPointer<QWidget> f = bar()->frame(0);
      if (auto* gcs = f->findChild<QToolButton*>("btn_gcs")) QTest::mouseClick(gcs, Qt::LeftButton);
    }
    ASSERT_TRUE(WaitUntil([this] { return atRest(); }));
    int open = 0;
    for (int g = 0; g < 3; ++g) {
      // At rest the intermediate states must be gone, and a frame must exist exactly for an open
      // group. The comparison adds 1 to the count for each open one.
      const GroupState s = bar()->state(g);
      EXPECT_TRUE(s == GroupState::Open || s == GroupState::Closed);
      open += s == GroupState::Open;
      EXPECT_EQ(s == GroupState::Open, bar()->frame(g) != nullptr);
    }
    EXPECT_LE(open, 1);
  }
  // Close during an opening animation still ends at rest on the start page.
  QTest::mouseClick(bar()->title(0), Qt::LeftButton);
  // The Close button sits on this page, so the page has to be in front while group 0 is still
  // opening.
  frm_main->SelectPage(1);
  click("gsc_btn_close");
  EXPECT_TRUE(atRest());
  EXPECT_EQ(frm_main->PageIndex(), 0);
  for (int g = 0; g < 3; ++g) EXPECT_EQ(bar()->state(g), GroupState::Closed);
}

TEST_F(MainWindowTest, ExitClosesTheMainWindowAndEveryOtherWindow) {
  // This window is hidden at the start, so without showing it first the last check would pass even
  // if Exit ignored it.
  frm_rules->show();
  click("main_btn_exit");
  EXPECT_FALSE(frm_main->isVisible());
  EXPECT_FALSE(frm_rules->isVisible());
}

}  // namespace
