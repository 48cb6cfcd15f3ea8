/*
 * Drives the GCS page inside the real main window and checks what it shows. The fixture opens the
 * page before each test; a test then chooses items in the three lists, mostly by key presses, and
 * reads back the point panels and the result line. Item 0 means no rating, and in the cases
 * checked here any other item scores the list's item count minus its index. Object names start
 * with either gcs_ or gsc_, and lookups must keep each spelling.
 */
#include "gcs_page.h"

#include <QLineEdit>
#include <QWindow>

#include "main_window_fixture.h"

namespace {

class GcsPageTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    openGcs();
    ASSERT_EQ(frm_main->PageIndex(), 1);
  }
  QComboBox* list(int n) const {
    return find<QComboBox>(QStringLiteral("gcs_cmb_0%1").arg(n).toLatin1());
  }
  // Picks an item the way a user does: open the list with the keyboard.
  void pick(int n, int index) {
    QComboBox* c = list(n);
    c->setFocus();
    // The sign picks the key: from item 5 to item 2 gives -3, so three Up presses. Zero presses
    // nothing.
    const int steps = index - c->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
      QTest::keyClick(c, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    // Confirms that the keys landed. On failure only pick returns; the calling test carries on.
    ASSERT_EQ(c->currentIndex(), index);
  }
  // Panels in list order: 03 belongs to list 1, 05 to list 2, 07 to list 3.
  QStringList panels() const {
    return {text("gsc_panel_03"), text("gsc_panel_05"), text("gsc_panel_07")};
  }
};

const QStringList kFresh{"-", "-", "-"};
const char* const kNoData = "Оценка по GCS: не хвататет данных";

TEST_F(GcsPageTest, FreshPageShowsDashesAndTheNotEnoughDataText) {
  EXPECT_EQ(panels(), kFresh);
  EXPECT_EQ(text("gcs_label_res"), kNoData);
  EXPECT_TRUE(WaitUntil([this] { return list(1)->hasFocus(); }));
  EXPECT_EQ(list(1)->count(), 5);
  EXPECT_EQ(list(2)->count(), 7);
  EXPECT_EQ(list(3)->count(), 6);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(list(n)->itemText(0), "нет оценки");
  EXPECT_EQ(list(2)->itemText(3), "недифференцированные  реакции на боль");
  EXPECT_EQ(list(2)->itemText(4), "познотонические сгибательные  реакции на боль");
  EXPECT_EQ(text("gsc_label_03"), "Открывание глаз");
  EXPECT_EQ(text("gsc_label_04"), "Двигательная активность");
  EXPECT_EQ(text("gsc_label_05"), "Вербальная активность");
  EXPECT_EQ(text("gsc_btn_clear"), "Очистить");
  EXPECT_EQ(text("gsc_btn_rules"), "Сведения...");
  EXPECT_EQ(text("gsc_btn_close"), "Закрыть");
  EXPECT_EQ(find("gsc_btn_close")->size(), QSize(169, 41));
  EXPECT_EQ(find("gcs_image_04")->width(), 48);
}

TEST_F(GcsPageTest, PartialEntryShowsPointsOfRatedListsOnly) {
  pick(1, 1);
  pick(3, 5);
  // 5 items minus index 1 gives 4, and 6 minus 5 gives 1. One unrated list is enough to hold back
  // the total.
  EXPECT_EQ(panels(), (QStringList{"4", "-", "1"}));
  EXPECT_EQ(text("gcs_label_res"), kNoData);
  // Back to "нет оценки" restores the dash.
  pick(1, 0);
  EXPECT_EQ(panels(), (QStringList{"-", "-", "1"}));
}

// The integers are item indexes for lists 1, 2 and 3, not points; the points expected from them
// follow.
struct Entry {
  int e, m, v;
  const char* points[3];
  const char* result;
};

// Rows run on one page without clearing, so each starts from the previous selection. The last row
// moves only list 3, which must take the total from 4 to 3.
const Entry kEntries[] = {
    {1, 1, 1, {"4", "6", "5"}, "Оценка по GCS: 15 баллов (ясное сознание)"},
    {2, 2, 2, {"3", "5", "4"}, "Оценка по GCS: 12 баллов (сопор)"},
    {4, 6, 4, {"1", "1", "2"}, "Оценка по GCS: 4 балла"},
    {4, 6, 5, {"1", "1", "1"}, "Оценка по GCS: 3 балла (атоническая кома или смерть мозга)"},
};

TEST_F(GcsPageTest, CompleteEntryShowsTotalWordAndBand) {
  for (const Entry& e : kEntries) {
    pick(1, e.e);
    pick(2, e.m);
    pick(3, e.v);
    EXPECT_EQ(panels(), (QStringList{e.points[0], e.points[1], e.points[2]}));
    EXPECT_EQ(text("gcs_label_res"), QString::fromUtf8(e.result));
  }
}

TEST_F(GcsPageTest, ProgramSelectionAlsoRecomputes) {
  // No key events here; the expected total is again 3 + 5 + 4 = 12.
  list(1)->setCurrentIndex(2);
  list(2)->setCurrentIndex(2);
  list(3)->setCurrentIndex(2);
  EXPECT_EQ(text("gcs_label_res"), "Оценка по GCS: 12 баллов (сопор)");
}

TEST_F(GcsPageTest, ClearRestoresTheFreshStateWithoutMovingTheFocus) {
  pick(1, 1);
  pick(2, 1);
  pick(3, 1);
  find<QWidget>("gsc_btn_rules")->setFocus();
  click("gsc_btn_clear");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(list(n)->currentIndex(), 0);
  EXPECT_EQ(panels(), kFresh);
  EXPECT_EQ(text("gcs_label_res"), kNoData);
  EXPECT_FALSE(list(1)->hasFocus());
}

TEST_F(GcsPageTest, SelectingTheVisiblePageAgainKeepsTheEntries) {
  pick(1, 1);
  click("btn_gcs");
  EXPECT_EQ(list(1)->currentIndex(), 1);
  EXPECT_EQ(text("gsc_panel_03"), "4");
}

TEST_F(GcsPageTest, LeavingAndComingBackResetsThePage) {
  pick(1, 1);
  pick(2, 1);
  pick(3, 1);
  // The reset belongs to coming back, not to leaving, hence the check on the hidden page.
  click("btn_sofa");
  EXPECT_EQ(list(1)->currentIndex(), 1);  // the page left keeps its entries
  click("btn_gcs");
  EXPECT_EQ(panels(), kFresh);
  EXPECT_EQ(text("gcs_label_res"), kNoData);
  EXPECT_TRUE(WaitUntil([this] { return list(1)->hasFocus(); }));
}

TEST_F(GcsPageTest, MinimisingAndRestoringKeepsTheEntries) {
  pick(1, 1);
  frm_main->showMinimized();
  QCoreApplication::processEvents();
  frm_main->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(list(1)->currentIndex(), 1);
  EXPECT_EQ(text("gsc_panel_03"), "4");
}

}  // namespace
