/*
 * Drives the SOFA page through its six lists and its buttons, and reads back what the user would
 * see. Most tests pick items by position, then compare the six point panels and the result line
 * with the expected texts. A row at position 0 is not rated: its panel shows a dash and the result
 * line holds back the total until all six rows are rated. Other tests check the texts, the layout,
 * the tab order and the pictures, and which actions reset the page and which keep its entries.
 */
#include "sofa_page.h"

#include <QFrame>
#include <QLabel>
#include <QTextBrowser>

#include "organ_page_fixture.h"
#include "unit_rules.h"

namespace {

// The panels are named in row order, so panels()[n - 1] belongs to list(n). The tests below rely
// on this, and on 2 being the index that PageIndex() reports while this page is shown.
class SofaPageTest : public OrganPageTest {
 protected:
  SofaPageTest()
      : OrganPageTest("sofa", "btn_sofa", 2,
                      {"sofa_panel_03", "sofa_panel_05", "sofa_panel_07", "sofa_panel_09",
                       "sofa_panel_11", "sofa_panel_13"}) {}
};

// Shown while at least one row is unrated. It differs from the text of a page that has not been
// recomputed yet, which a test below checks separately.
const char* const kNoData = "Оценка по SOFA: не хвататет данных";

TEST_F(SofaPageTest, FreshPageShowsDashesTheNotEnoughDataTextAndFocusOnTheFirstList) {
  EXPECT_EQ(panels(), kDashes);
  EXPECT_EQ(text("sofa_label_res"), kNoData);
  // The focus is waited for, not read once, as it may arrive after the page is already visible.
  EXPECT_TRUE(WaitUntil([this] { return hasFocus(1); }));
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(list(n)->currentIndex(), 0);
    EXPECT_EQ(list(n)->itemText(0), "нет оценки");
  }
}

TEST_F(SofaPageTest, ListsCaptionsHeaderAndButtonsCarryTheirTexts) {
  struct Row {
    const char* caption;
    const char* text;
    // Counts the leading "нет оценки" item too, so 11 items mean 10 that can be rated, and the
    // last one is at index 10.
    int items;
    const char* last;
  };
  const Row rows[] = {
      {"sofa_label_03", "Дыхательная система [PaO2/FiO2]", 6,
       "менее 100 мм рт. ст. и респираторная поддержка"},
      {"sofa_label_04", "Сердечно-сосудистая система", 11, "норадреналин более 0,1 мкг/кг/мин"},
      {"sofa_label_05", "Почки [креатинин в мкмоль/л или диурез в мл]", 8,
       "диурез за сутки менее 200"},
      {"sofa_label_06", "Коагуляция [тромбоциты в мл]", 6, "менее 20 000"},
      {"sofa_label_07", "Печень [билирубин в мкмоль/л]", 6, "более 204"},
      {"sofa_label_08", "Нервная система [шкала ком Глазго]", 6, "менее 6 баллов"},
  };
  for (int n = 1; n <= 6; ++n) {
    // Lists are numbered from 1, the array from 0.
    const Row& r = rows[n - 1];
    EXPECT_EQ(text(r.caption), QString::fromUtf8(r.text));
    EXPECT_EQ(list(n)->count(), r.items) << n;
    EXPECT_EQ(list(n)->itemText(r.items - 1), QString::fromUtf8(r.last)) << n;
    EXPECT_FALSE(list(n)->isEditable());
  }
  EXPECT_EQ(list(1)->itemText(2), "от 300 до 399 мм рт. ст. +/- респираторная поддержка");
  EXPECT_EQ(list(2)->itemText(7), "адреналин менее или равен 0,1 мкг/кг/мин");
  EXPECT_EQ(text("sofa_label_01"), "SOFA");
  EXPECT_EQ(text("sofa_label_02"),
            "Sepsis-related Organ Failure Assessments Score\n"
            "Шкала оценки органной недостаточности, связанной с сепсисом");
  EXPECT_EQ(find("sofa_panel_01")->height(), 41);
  EXPECT_EQ(text("sofa_btn_clear"), "Очистить");
  EXPECT_EQ(text("sofa_btn_rules"), "Сведения...");
  EXPECT_EQ(text("sofa_btn_close"), "Закрыть");
  for (const char* b : {"sofa_btn_clear", "sofa_btn_rules", "sofa_btn_close"})
    EXPECT_EQ(find(b)->size(), QSize(169, 41)) << b;
  for (const char* p : {"sofa_panel_03", "sofa_panel_05", "sofa_panel_07", "sofa_panel_09",
                        "sofa_panel_11", "sofa_panel_13"})
    EXPECT_EQ(find(p)->size(), QSize(32, 32)) << p;
}

// Builds a page of its own, outside the main window, because the page opened there already shows
// dashes. The panels and the label are read straight from the object's members.
TEST_F(SofaPageTest, BeforeTheFirstRecomputeThePanelsReadZeroAndTheResultNoData) {
  tarvolin::SofaPage page;
  for (QLabel* p : {page.sofa_panel_03, page.sofa_panel_05, page.sofa_panel_07, page.sofa_panel_09,
                    page.sofa_panel_11, page.sofa_panel_13})
    EXPECT_EQ(p->text(), "0");
  EXPECT_EQ(page.sofa_label_res->text(), "Оценка по SOFA: нет данных");
}

TEST_F(SofaPageTest, RowsStandInTwoColumnsInTabOrderWithTheResultUnderTheLeftOne) {
  // Positions are mapped to the main window, since x() and y() of a widget are relative to its own
  // parent and could not be compared across rows.
  auto x = [this](int n) { return list(n)->mapTo(frm_main, QPoint(0, 0)).x(); };
  auto y = [this](int n) { return list(n)->mapTo(frm_main, QPoint(0, 0)).y(); };
  for (int n : {1, 2, 3}) EXPECT_LT(x(n), x(4)) << n;
  EXPECT_EQ(x(1), x(2));
  EXPECT_EQ(x(4), x(6));
  EXPECT_LT(y(1), y(2));
  EXPECT_LT(y(2), y(3));
  EXPECT_EQ(y(1), y(4));
  EXPECT_EQ(y(3), y(6));

  QWidget* result = find("sofa_panel_14");
  // The rectangle of the result panel in the same main window coordinates: it must start below the
  // top of list 3 and end to the left of list 4.
  const QRect r(result->mapTo(frm_main, QPoint(0, 0)), result->size());
  EXPECT_GT(r.top(), y(3));
  EXPECT_LT(r.right(), x(4));

  // Tab walks down the left column, then down the right one.
  list(1)->setFocus();
  ASSERT_TRUE(WaitUntil([this] { return hasFocus(1); }));
  for (int n = 2; n <= 6; ++n) {
    // The key goes to whichever widget has the focus now, so each Tab continues from where the
    // last one landed and an extra stop in between fails the test.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(hasFocus(n)) << n;
  }
}

TEST_F(SofaPageTest, OrganMonitorAndBarChartPicturesStandInTheirRows) {
  const struct {
    const char* image;
    const char* row;
  } pictures[] = {
      {"sofa_image_01", "sofa_panel_02"}, {"sofa_image_02", "sofa_panel_04"},
      {"sofa_image_03", "sofa_panel_06"}, {"sofa_image_04", "sofa_panel_08"},
      {"sofa_image_05", "sofa_panel_10"}, {"sofa_image_06", "sofa_panel_12"},
      {"sofa_image_07", "sofa_panel_02"}, {"sofa_image_08", "sofa_panel_04"},
      {"sofa_image_09", "sofa_panel_12"}, {"sofa_image_10", "sofa_panel_14"},
  };
  for (const auto& p : pictures) {
    auto* image = find<QLabel>(p.image);
    // Stops here if the picture is not found, as the next lines use the pointer.
    ASSERT_NE(image, nullptr) << p.image;
    EXPECT_FALSE(image->pixmap().isNull()) << p.image;
    EXPECT_EQ(image->parentWidget(), find(p.row)) << p.image;
    EXPECT_TRUE(image->isVisible()) << p.image;
  }
  // The monitor stands before its list.
  EXPECT_LT(find("sofa_image_07")->geometry().right(), list(1)->geometry().left());
  EXPECT_EQ(find("sofa_image_01")->size(), QSize(32, 32));
}

TEST_F(SofaPageTest, PageFitsTheWindowAndShowsTheLongestItemsWhole) {
  // The page alone must fit the 798 x 509 beside the bar.
  EXPECT_LE(find("pages_sofa")->minimumSizeHint().width(), 798);
  // A layout does not shrink a page below its minimum size hint, so a larger hint would force the
  // window to grow.
  EXPECT_LE(find("pages_sofa")->minimumSizeHint().height(), 509);
  for (int n = 1; n <= 6; ++n) {
    // Each item, not just the selected one, must be no wider than the room for text in the closed
    // list.
    QComboBox* c = list(n);
    for (int i = 0; i < c->count(); ++i)
      EXPECT_LE(c->fontMetrics().horizontalAdvance(c->itemText(i)), textRoom(c))
          << n << " " << c->itemText(i).toStdString();
  }
}

// Five rows rated, one left on "нет оценки": the five panels show their
// points, the result waits.
TEST_F(SofaPageTest, FiveRowsRatedShowTheirPointsButNoTotal) {
  // List positions, not points: position 7 in the third list is worth 4, position 2 in the fourth
  // is worth 1.
  const Indices rated{5, 6, 7, 2, 3, 4};
  const QStringList points{"4", "4", "4", "1", "2", "3"};
  for (int missing = 0; missing < 6; ++missing) {
    // A new copy on each pass, so exactly one row is unrated at a time.
    Indices indices = rated;
    indices[missing] = 0;
    pickAll(indices);
    QStringList expected = points;
    expected[missing] = "-";
    EXPECT_EQ(panels(), expected) << missing;
    EXPECT_EQ(text("sofa_label_res"), kNoData) << missing;
  }
}

struct Entry {
  // The position to pick in each list; 0 would mean not rated, and no entry here uses it.
  Indices indices;
  const char* points[6];
  const char* result;
};

// The totals cover the forms of the Russian word: 1 and 21 take "балл", 2, 22 and 24 take "балла",
// and 0, 5, 7, 8 and 11 take "баллов". So 11 does not follow 1, although 21 does. The three
// entries worth 24 reach it through different items of the second and third lists.
const Entry kEntries[] = {
    {{1, 1, 1, 1, 1, 1}, {"0", "0", "0", "0", "0", "0"}, "Оценка по SOFA: 0 баллов"},
    {{5, 6, 5, 5, 5, 5}, {"4", "4", "4", "4", "4", "4"}, "Оценка по SOFA: 24 балла"},
    {{5, 8, 7, 5, 5, 5}, {"4", "4", "4", "4", "4", "4"}, "Оценка по SOFA: 24 балла"},
    {{5, 10, 7, 5, 5, 5}, {"4", "4", "4", "4", "4", "4"}, "Оценка по SOFA: 24 балла"},
    {{2, 1, 1, 1, 1, 1}, {"1", "0", "0", "0", "0", "0"}, "Оценка по SOFA: 1 балл"},
    {{1, 1, 1, 1, 1, 3}, {"0", "0", "0", "0", "0", "2"}, "Оценка по SOFA: 2 балла"},
    {{1, 9, 3, 1, 1, 1}, {"0", "3", "2", "0", "0", "0"}, "Оценка по SOFA: 5 баллов"},
    {{3, 4, 4, 2, 1, 1}, {"2", "2", "3", "1", "0", "0"}, "Оценка по SOFA: 8 баллов"},
    {{5, 7, 6, 1, 2, 1}, {"4", "3", "3", "0", "1", "0"}, "Оценка по SOFA: 11 баллов"},
    {{5, 10, 7, 5, 5, 2}, {"4", "4", "4", "4", "4", "1"}, "Оценка по SOFA: 21 балл"},
    {{5, 10, 7, 5, 5, 3}, {"4", "4", "4", "4", "4", "2"}, "Оценка по SOFA: 22 балла"},
    {{2, 2, 2, 2, 2, 3}, {"1", "1", "1", "1", "1", "2"}, "Оценка по SOFA: 7 баллов"},
};

TEST_F(SofaPageTest, CompleteEntryShowsThePointsAndTheTotalWithItsWord) {
  for (const Entry& e : kEntries) {
    // The page is not cleared between entries, so each pick has to replace the points and the
    // total of the one before.
    pickAll(e.indices);
    QStringList points;
    for (const char* p : e.points) points << p;
    EXPECT_EQ(panels(), points) << e.result;
    EXPECT_EQ(text("sofa_label_res"), QString::fromUtf8(e.result));
  }
}

// The cardiovascular and kidneys lists are not ordered by points.
TEST_F(SofaPageTest, CardiovascularAndKidneysPointsFollowTheirItemsNotTheirIndex) {
  const struct {
    int list;
    // The element at i is the score of list position i + 1. In the second list position 6 gives 4,
    // position 7 goes back to 3 and position 8 gives 4 again, so a score worked out from the
    // position would be wrong.
    std::vector<int> points;  // by index, from 1
  } cases[] = {
      {2, {0, 1, 2, 2, 3, 4, 3, 4, 3, 4}},
      {3, {0, 1, 2, 3, 4, 3, 4}},
  };
  for (const auto& c : cases) {
    // Position 1 scores 0 in each list, so the total equals the points of the one row under test.
    Indices indices{1, 1, 1, 1, 1, 1};
    for (size_t i = 0; i < c.points.size(); ++i) {
      indices[c.list - 1] = static_cast<int>(i) + 1;
      pickAll(indices);
      const QString p = QString::number(c.points[i]);
      EXPECT_EQ(panels()[c.list - 1], p) << c.list << " " << i + 1;
      // The space after the number keeps a total such as 10 from passing for 1.
      EXPECT_TRUE(text("sofa_label_res").startsWith("Оценка по SOFA: " + p + " "))
          << text("sofa_label_res").toStdString();
    }
  }
}

TEST_F(SofaPageTest, ReturningToNotRatedRestoresTheDashAndTheNotEnoughDataText) {
  pickAll({2, 2, 2, 2, 2, 2});
  ASSERT_EQ(text("sofa_label_res"), "Оценка по SOFA: 6 баллов");
  // One row going back to unrated must withdraw the total of 6 and leave the other five panels
  // alone.
  pick(5, 0);
  EXPECT_EQ(panels(), (QStringList{"1", "1", "1", "1", "-", "1"}));
  EXPECT_EQ(text("sofa_label_res"), kNoData);
}

TEST_F(SofaPageTest, ClearRestoresTheFreshStateWithoutMovingTheFocus) {
  pickAll({5, 10, 7, 5, 5, 5});
  // The focus starts outside the lists. If clearing moved it to the first list, as opening the
  // page does, the check below would fail.
  find("sofa_btn_rules")->setFocus();
  click("sofa_btn_clear");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(list(n)->currentIndex(), 0);
  EXPECT_EQ(panels(), kDashes);
  EXPECT_EQ(text("sofa_label_res"), kNoData);
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(hasFocus(n)) << n;
  EXPECT_EQ(frm_main->PageIndex(), 2);
}

TEST_F(SofaPageTest, SelectingTheVisiblePageAgainKeepsTheEntries) {
  pick(2, 6);
  // The page is already showing, so this click must not count as opening it.
  click("btn_sofa");
  EXPECT_EQ(list(2)->currentIndex(), 6);
  EXPECT_EQ(text("sofa_panel_05"), "4");
}

TEST_F(SofaPageTest, LeavingAndComingBackResetsThePageAndFocusesTheFirstList) {
  pickAll({2, 3, 4, 5, 1, 2});
  // The points are 1 + 2 + 3 + 4 + 0 + 1.
  ASSERT_EQ(text("sofa_label_res"), "Оценка по SOFA: 11 баллов");
  click("btn_gcs");
  ASSERT_EQ(frm_main->PageIndex(), 1);
  EXPECT_EQ(list(2)->currentIndex(), 3);  // the page left keeps its entries
  click("btn_sofa");
  // The reset belongs to coming back: the check above still found the entry while the other page
  // was showing.
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(list(n)->currentIndex(), 0);
  EXPECT_EQ(panels(), kDashes);
  EXPECT_EQ(text("sofa_label_res"), kNoData);
  EXPECT_TRUE(WaitUntil([this] { return hasFocus(1); }));
}

TEST_F(SofaPageTest, CloseCollapsesTheBarAndComingBackShowsAFreshPage) {
  pickAll({1, 1, 1, 1, 1, 1});
  click("sofa_btn_close");
  EXPECT_EQ(frm_main->PageIndex(), 0);
  // Closing the page must leave all three groups of the bar closed, not just the one the page was
  // opened from.
  for (int g = 0; g < 3; ++g) EXPECT_EQ(bar()->state(g), tarvolin::FrameBar::GroupState::Closed);
  openPage();
  EXPECT_EQ(panels(), kDashes);
  EXPECT_EQ(text("sofa_label_res"), kNoData);
}

TEST_F(SofaPageTest, InformationShowsTheSofaDocumentAndLeavesThePageAlone) {
  pick(1, 2);
  click("sofa_btn_rules");
  // Any collected message ends the test here and is printed, before the document is read.
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
  EXPECT_TRUE(frm_rules->isVisible());
  EXPECT_TRUE(frm_rules->rich_edit->toPlainText().contains(
      "Sepsis-related Organ Failure Assessments Score"));
  EXPECT_EQ(frm_main->PageIndex(), 2);
  // Position 2 of the first list is worth 1 point, and it must still be shown after the document
  // opens.
  EXPECT_EQ(text("sofa_panel_03"), "1");
}

}  // namespace
