/*
 * Drives the MODS II page of the real main window and checks it against fixed texts and positions.
 * A test picks entries in six lists; the page answers with a point value per list and four result
 * lines, read back through panels() and results(). Index 0 in a list means not rated, and index i
 * from 1 to 5 gives i - 1 points, so the total runs from 0 to 24 and appears once all six lists
 * are rated. Later tests cover what resets the entries (Clear, or leaving and coming back) and
 * what leaves them alone (selecting the visible page again, opening the information window).
 */
#include "mods_page.h"

#include <QFrame>
#include <QLabel>
#include <QTextBrowser>

#include "organ_page_fixture.h"
#include "unit_rules.h"

namespace {

class ModsPageTest : public OrganPageTest {
 protected:
  // The panel names stand in list order: list n shows its points in panels()[n - 1], which is
  // mods_panel_ with the number 2n, so list 4 belongs to mods_panel_08. The 3 is also the value
  // the tests below expect from PageIndex() while this page is shown.
  ModsPageTest()
      : OrganPageTest("mods", "btn_mods", 3,
                      {"mods_panel_02", "mods_panel_04", "mods_panel_06", "mods_panel_08",
                       "mods_panel_10", "mods_panel_12"}) {}
  // Total first, then the three outcomes, the same order as kNoData and Entry::results. A label
  // that cannot be found yields text()'s "<missing ...>" string, so the comparison fails with its
  // name instead of crashing.
  QStringList results() const {
    return {text("mods_label_res1"), text("mods_label_res2"), text("mods_label_res3"),
            text("mods_label_res4")};
  }
};

// The four result lines while at least one list is unrated. They are compared character for
// character with the labels, so a change of wording on the page has to be made here too.
const QStringList kNoData{
    "Оценка по MODS II: не хвататет данных",
    "ОРИТ смертность: нет данных",
    "Госпитальная смертность: нет данных",
    "ОРИТ длительность нахождения: нет данных",
};

TEST_F(ModsPageTest, FreshPageShowsDashesTheNotEnoughDataTextsAndFocusOnTheFirstList) {
  EXPECT_EQ(panels(), kDashes);
  EXPECT_EQ(results(), kNoData);
  // The focus may arrive only after further events are processed, hence the wait instead of a
  // direct check.
  EXPECT_TRUE(WaitUntil([this] { return hasFocus(1); }));
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(list(n)->currentIndex(), 0);
    EXPECT_EQ(list(n)->count(), 6);
    EXPECT_EQ(list(n)->itemText(0), "нет оценки");
    EXPECT_FALSE(list(n)->isEditable());
  }
}

TEST_F(ModsPageTest, ListsCaptionsHeaderAndButtonsCarryTheirTexts) {
  const struct {
    const char* caption;
    // first and last are the entries at index 1 and index 5; index 0 holds the "not rated" entry
    // and is checked in the fresh page test.
    const char* text;
    const char* first;
    const char* last;
  } rows[] = {
      {"mods_label_03", "Дыхательная система [PaO2/FiO2]", "более 300 мм рт. ст.",
       "менее или равно 75 мм рт. ст."},
      {"mods_label_04", "Сердечно-сосудистая система [ЧСС скоррект.]", "менее или равно 10",
       "более 30"},
      {"mods_label_05", "Почки [креатинин в мкмоль/л]", "менее или равен 100", "более 500"},
      {"mods_label_06", "Гематологическая [тромбоциты в мл]", "более 120 000",
       "менее или равно 20 000"},
      {"mods_label_07", "Печень [билирубин в мкмоль/л]", "менее или равно 20", "более 240"},
      {"mods_label_08", "Нервная система [шкала ком Глазго]", "15 баллов",
       "менее или равно 6 баллам"},
  };
  for (int n = 1; n <= 6; ++n) {
    const auto& r = rows[n - 1];
    EXPECT_EQ(text(r.caption), QString::fromUtf8(r.text));
    EXPECT_EQ(list(n)->itemText(1), QString::fromUtf8(r.first)) << n;
    EXPECT_EQ(list(n)->itemText(5), QString::fromUtf8(r.last)) << n;
  }
  EXPECT_EQ(list(2)->itemText(2), "от 10,1 до 15");
  EXPECT_EQ(text("mods_label_01"), "MODS II");
  EXPECT_EQ(text("mods_label_02"),
            "Multiple Organ Dysfunction Score\nОценка множественной органной дисфункции");
  EXPECT_EQ(find("mods_panel_01")->height(), 41);
  EXPECT_EQ(text("mods_btn_clear"), "Очистить");
  EXPECT_EQ(text("mods_btn_rules"), "Сведения...");
  EXPECT_EQ(text("mods_btn_close"), "Закрыть");
  for (const char* b : {"mods_btn_clear", "mods_btn_rules", "mods_btn_close"})
    EXPECT_EQ(find(b)->size(), QSize(169, 41)) << b;
  for (const char* p : {"mods_panel_02", "mods_panel_04", "mods_panel_06", "mods_panel_08",
                        "mods_panel_10", "mods_panel_12"})
    EXPECT_EQ(find(p)->size(), QSize(32, 32)) << p;
}

// Builds a page on its own, outside the window, to see the texts it is constructed with. They
// differ from a page opened through the window: the panels read "0" instead of a dash, and the
// first result line has a shorter wording than kNoData[0], while the other three lines are the
// same.
TEST_F(ModsPageTest, BeforeTheFirstRecomputeThePanelsReadZeroAndTheResultsNoData) {
  tarvolin::ModsPage page;
  for (QLabel* p : {page.mods_panel_02, page.mods_panel_04, page.mods_panel_06, page.mods_panel_08,
                    page.mods_panel_10, page.mods_panel_12})
    EXPECT_EQ(p->text(), "0");
  EXPECT_EQ(page.mods_label_res1->text(), "Оценка по MODS II: нет данных");
  EXPECT_EQ(page.mods_label_res2->text(), kNoData[1]);
  EXPECT_EQ(page.mods_label_res3->text(), kNoData[2]);
  EXPECT_EQ(page.mods_label_res4->text(), kNoData[3]);
}

TEST_F(ModsPageTest, RowsStandInTwoColumnsWithTheTotalLeftAndTheOutcomesRight) {
  // Positions are mapped into the main window because x() and y() count from a widget's own parent
  // and could not be compared between widgets with different parents.
  auto at = [this](const char* name) { return find(name)->mapTo(frm_main, QPoint(0, 0)); };
  auto listAt = [this](int n) { return list(n)->mapTo(frm_main, QPoint(0, 0)); };
  for (int n : {1, 2, 3}) EXPECT_LT(listAt(n).x(), listAt(4).x()) << n;
  EXPECT_LT(listAt(1).y(), listAt(2).y());
  EXPECT_LT(listAt(2).y(), listAt(3).y());
  EXPECT_EQ(listAt(1).y(), listAt(4).y());
  EXPECT_EQ(listAt(3).y(), listAt(6).y());

  // The total under the left column, the three outcomes one above the other
  // under the right one.
  EXPECT_GT(at("mods_label_res1").y(), listAt(3).y());
  EXPECT_LT(at("mods_label_res1").x(), listAt(4).x());
  for (const char* r : {"mods_label_res2", "mods_label_res3", "mods_label_res4"}) {
    EXPECT_GT(at(r).y(), listAt(6).y()) << r;
    // An outcome label may start up to 60 pixels left of the right column's lists, which leaves
    // room for differences in indentation.
    EXPECT_GE(at(r).x(), listAt(4).x() - 60) << r;
    // x + width - 1 is the last pixel column of the total's label, so the outcome has to start
    // beyond it and the two cannot overlap sideways.
    EXPECT_GT(at(r).x(), at("mods_label_res1").x() + find("mods_label_res1")->width() - 1) << r;
  }
  EXPECT_LT(at("mods_label_res2").y(), at("mods_label_res3").y());
  EXPECT_LT(at("mods_label_res3").y(), at("mods_label_res4").y());

  list(1)->setFocus();
  ASSERT_TRUE(WaitUntil([this] { return hasFocus(1); }));
  for (int n = 2; n <= 6; ++n) {
    // The key goes to whichever widget holds the focus now, so the loop walks the chain from list
    // 1 to list 6 and fails if another widget stands between two lists.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(hasFocus(n)) << n;
  }
}

TEST_F(ModsPageTest, OrganMonitorAndResultPicturesStandBesideTheirControls) {
  const struct {
    const char* image;
    const char* beside;  // the row panel, or the result label on the same line
  } pictures[] = {
      {"mods_image_01", "mods_panel_03"},   {"mods_image_02", "mods_panel_05"},
      {"mods_image_03", "mods_panel_07"},   {"mods_image_04", "mods_panel_09"},
      {"mods_image_05", "mods_panel_11"},   {"mods_image_06", "mods_panel_13"},
      {"mods_image_07", "mods_panel_03"},   {"mods_image_08", "mods_panel_05"},
      {"mods_image_09", "mods_panel_13"},   {"mods_image_10", "mods_label_res1"},
      {"mods_image_11", "mods_label_res2"}, {"mods_image_12", "mods_label_res3"},
      {"mods_image_13", "mods_label_res4"},
  };
  for (const auto& p : pictures) {
    auto* image = find<QLabel>(p.image);
    ASSERT_NE(image, nullptr) << p.image;
    EXPECT_FALSE(image->pixmap().isNull()) << p.image;
    EXPECT_TRUE(image->isVisible()) << p.image;
    QWidget* beside = find(p.beside);
    // QLabel derives from QFrame, so a result label would pass the first check alone. Row panels
    // must contain the picture as a direct child; labels must have it as a sibling.
    if (beside->inherits("QFrame") && !beside->inherits("QLabel")) {
      EXPECT_EQ(image->parentWidget(), beside) << p.image;
    } else {
      // Same line, left of the label.
      EXPECT_EQ(image->parentWidget(), beside->parentWidget()) << p.image;
      EXPECT_LT(image->geometry().right(), beside->geometry().left()) << p.image;
      EXPECT_LE(image->geometry().top(), beside->geometry().bottom()) << p.image;
      EXPECT_GE(image->geometry().bottom(), beside->geometry().top()) << p.image;
    }
  }
}

TEST_F(ModsPageTest, PageFitsTheWindowAndShowsTheLongestTextsWhole) {
  // The page alone must fit the 798 x 509 beside the bar.
  EXPECT_LE(find("pages_mods")->minimumSizeHint().width(), 798);
  EXPECT_LE(find("pages_mods")->minimumSizeHint().height(), 509);
  for (int n = 1; n <= 6; ++n) {
    QComboBox* c = list(n);
    // Measures all entries, not just the current one, since a longer text could be cut off once it
    // is picked.
    for (int i = 0; i < c->count(); ++i)
      EXPECT_LE(c->fontMetrics().horizontalAdvance(c->itemText(i)), textRoom(c))
          << n << " " << c->itemText(i).toStdString();
  }
  // The longest outcome texts stay on one line.
  for (const char* r : {"mods_label_res1", "mods_label_res4"}) {
    auto* l = find<QLabel>(r);
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << r;
  }
}

TEST_F(ModsPageTest, EachListGivesItsIndexLessOnePoint) {
  for (int n = 1; n <= 6; ++n) {
    // All lists at 1 give zero points. The array is rebuilt for each n, so only the list under
    // test moves away from that baseline.
    Indices indices{1, 1, 1, 1, 1, 1};
    for (int index = 1; index <= 5; ++index) {
      indices[n - 1] = index;
      pickAll(indices);
      EXPECT_EQ(panels()[n - 1], QString::number(index - 1)) << n << " " << index;
    }
  }
}

TEST_F(ModsPageTest, FiveRowsRatedShowTheirPointsButNoResults) {
  // Mixed indices make most mix-ups between rows visible. With missing = 2 the panels must read 4,
  // 3, -, 1, 0, 4, and no total of the five rated rows may appear.
  const Indices rated{5, 4, 3, 2, 1, 5};
  const QStringList points{"4", "3", "2", "1", "0", "4"};
  for (int missing = 0; missing < 6; ++missing) {
    Indices indices = rated;
    indices[missing] = 0;
    pickAll(indices);
    QStringList expected = points;
    expected[missing] = "-";
    EXPECT_EQ(panels(), expected) << missing;
    EXPECT_EQ(results(), kNoData) << missing;
  }
}

// One complete rating and the four lines it must produce. The total is the sum of the indices less
// 6: {1, 5, 2, 1, 5, 1} sums to 15 and gives 9. The totals also exercise the Russian word forms: 1
// and 21 take "балл", 4 and 24 "балла", and 12 and 13 "баллов" in spite of their last digits.
struct Entry {
  Indices indices;
  const char* results[4];
};

// Totals at both edges of every band.
const Entry kEntries[] = {
    {{1, 1, 1, 1, 1, 1},
     {"Оценка по MODS II: 0 баллов", "ОРИТ смертность: 0%", "Госпитальная смертность: 0%",
      "ОРИТ длительность нахождения: 2 дня"}},
    {{2, 1, 1, 1, 1, 1},
     {"Оценка по MODS II: 1 балл", "ОРИТ смертность: 1 - 2%", "Госпитальная смертность: 7%",
      "ОРИТ длительность нахождения: 3 дня"}},
    {{1, 1, 1, 1, 1, 5},
     {"Оценка по MODS II: 4 балла", "ОРИТ смертность: 1 - 2%", "Госпитальная смертность: 7%",
      "ОРИТ длительность нахождения: 3 дня"}},
    {{1, 1, 1, 1, 2, 5},
     {"Оценка по MODS II: 5 баллов", "ОРИТ смертность: 3 - 5%", "Госпитальная смертность: 16%",
      "ОРИТ длительность нахождения: 6 дней"}},
    {{5, 1, 1, 5, 1, 1},
     {"Оценка по MODS II: 8 баллов", "ОРИТ смертность: 3 - 5%", "Госпитальная смертность: 16%",
      "ОРИТ длительность нахождения: 6 дней"}},
    {{1, 5, 2, 1, 5, 1},
     {"Оценка по MODS II: 9 баллов", "ОРИТ смертность: 25%", "Госпитальная смертность: 50%",
      "ОРИТ длительность нахождения: 10 дней"}},
    {{3, 3, 3, 3, 3, 3},
     {"Оценка по MODS II: 12 баллов", "ОРИТ смертность: 25%", "Госпитальная смертность: 50%",
      "ОРИТ длительность нахождения: 10 дней"}},
    {{4, 4, 4, 2, 2, 2},
     {"Оценка по MODS II: 12 баллов", "ОРИТ смертность: 25%", "Госпитальная смертность: 50%",
      "ОРИТ длительность нахождения: 10 дней"}},
    {{5, 5, 5, 2, 1, 1},
     {"Оценка по MODS II: 13 баллов", "ОРИТ смертность: 50%", "Госпитальная смертность: 70%",
      "ОРИТ длительность нахождения: 17 дней"}},
    {{5, 5, 5, 5, 1, 1},
     {"Оценка по MODS II: 16 баллов", "ОРИТ смертность: 50%", "Госпитальная смертность: 70%",
      "ОРИТ длительность нахождения: 17 дней"}},
    {{5, 5, 5, 5, 2, 1},
     {"Оценка по MODS II: 17 баллов", "ОРИТ смертность: 75%", "Госпитальная смертность: 82%",
      "ОРИТ длительность нахождения: 21 день"}},
    {{5, 5, 5, 5, 5, 1},
     {"Оценка по MODS II: 20 баллов", "ОРИТ смертность: 75%", "Госпитальная смертность: 82%",
      "ОРИТ длительность нахождения: 21 день"}},
    {{5, 5, 5, 5, 5, 2},
     {"Оценка по MODS II: 21 балл", "ОРИТ смертность: 100%", "Госпитальная смертность: 100%",
      "ОРИТ длительность нахождения: -"}},
    {{5, 5, 5, 5, 5, 5},
     {"Оценка по MODS II: 24 балла", "ОРИТ смертность: 100%", "Госпитальная смертность: 100%",
      "ОРИТ длительность нахождения: -"}},
};

TEST_F(ModsPageTest, CompleteEntryShowsTheTotalWithItsWordAndTheBandOutcomes) {
  // The entries follow one another on the same page without a reset, so a result line left over
  // from the previous entry would fail as well.
  for (const Entry& e : kEntries) {
    pickAll(e.indices);
    QStringList expected;
    for (const char* r : e.results) expected << QString::fromUtf8(r);
    EXPECT_EQ(results(), expected) << e.results[0];
  }
}

TEST_F(ModsPageTest, ReturningToNotRatedRestoresTheDashAndAllFourNotEnoughDataTexts) {
  pickAll({5, 5, 5, 5, 5, 5});
  ASSERT_EQ(text("mods_label_res1"), "Оценка по MODS II: 24 балла");
  pick(3, 0);
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(panels(), (QStringList{"4", "4", "-", "4", "4", "4"}));
  EXPECT_EQ(results(), kNoData);
}

TEST_F(ModsPageTest, ClearRestoresTheFreshStateWithoutMovingTheFocus) {
  pickAll({5, 5, 5, 5, 5, 2});
  // Puts the focus outside the lists first; otherwise list 1 could still hold it from the opening
  // of the page, and the check below would prove nothing.
  find("mods_btn_rules")->setFocus();
  click("mods_btn_clear");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(list(n)->currentIndex(), 0);
  EXPECT_EQ(panels(), kDashes);
  EXPECT_EQ(results(), kNoData);
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(hasFocus(n)) << n;
  EXPECT_EQ(frm_main->PageIndex(), 3);
}

TEST_F(ModsPageTest, SelectingTheVisiblePageAgainKeepsTheEntries) {
  pick(4, 3);
  click("btn_mods");
  // Had the click reset the page, the list would be back at 0 and its panel at a dash; index 3
  // still shows 2 points.
  EXPECT_EQ(list(4)->currentIndex(), 3);
  EXPECT_EQ(text("mods_panel_08"), "2");
}

TEST_F(ModsPageTest, LeavingAndComingBackResetsThePageAndFocusesTheFirstList) {
  // All lists at index 1 is a complete rating worth 0 points, which must not be confused with an
  // unrated page.
  pickAll({1, 1, 1, 1, 1, 1});
  ASSERT_EQ(text("mods_label_res1"), "Оценка по MODS II: 0 баллов");
  click("btn_sofa");
  ASSERT_EQ(frm_main->PageIndex(), 2);
  // Shows that the reset belongs to coming back, not to leaving: the hidden page can still be read
  // with its old entries.
  EXPECT_EQ(list(1)->currentIndex(), 1);  // the page left keeps its entries
  click("btn_mods");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(list(n)->currentIndex(), 0);
  EXPECT_EQ(panels(), kDashes);
  EXPECT_EQ(results(), kNoData);
  EXPECT_TRUE(WaitUntil([this] { return hasFocus(1); }));
}

TEST_F(ModsPageTest, CloseCollapsesTheBarAndComingBackShowsAFreshPage) {
  pickAll({2, 2, 2, 2, 2, 2});
  click("mods_btn_close");
  EXPECT_EQ(frm_main->PageIndex(), 0);
  // Closing the page must leave all three bar groups closed, not just the one its button belongs
  // to.
  for (int g = 0; g < 3; ++g) EXPECT_EQ(bar()->state(g), tarvolin::FrameBar::GroupState::Closed);
  openPage();
  EXPECT_EQ(panels(), kDashes);
  EXPECT_EQ(results(), kNoData);
}

TEST_F(ModsPageTest, InformationShowsTheModsDocumentAndLeavesThePageAlone) {
  pick(6, 5);
  click("mods_btn_rules");
  // errors_ collects what the program reports through the handler set in SetUp(). Checking it
  // first stops the test with the reported message before the rules window is examined.
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
  EXPECT_TRUE(frm_rules->isVisible());
  EXPECT_TRUE(frm_rules->rich_edit->toPlainText().contains("Multiple Organ Dysfunction Score"));
  EXPECT_EQ(frm_main->PageIndex(), 3);
  // Index 5 in list 6 still shows its 4 points, so opening the document reset nothing.
  EXPECT_EQ(text("mods_panel_12"), "4");
}

}  // namespace
