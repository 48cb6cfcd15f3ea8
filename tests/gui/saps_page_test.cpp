/*
 * Drives the SAPS II page of the main window with key presses and button clicks and checks the
 * points beside its fifteen lists, the total score and the risk of death. The fixture opens the
 * page before a test; its helpers step the lists to given entries and read back the panels and the
 * two result lines. Lists are numbered from 1 but arrays from 0, so list n is looked up at n - 1.
 * Entry 0 of a list means no rating, and a result needs all fifteen rated. The last test builds
 * the page alone, without the window.
 */
#include "saps_page.h"

#include <QAbstractItemView>
#include <QTextBrowser>
#include <array>
#include <initializer_list>
#include <utility>

#include "main_window_fixture.h"
#include "unit_rules.h"

namespace {

// The number of lists. It sizes the arrays and bounds the loops, so another list would need a
// value in each table here.
constexpr int kLists = 15;
using Indices = std::array<int, kLists>;

// The entries that score 0 and the highest-scoring entries of every list.
constexpr Indices kZeroEntries{3, 1, 1, 1, 2, 1, 3, 3, 5, 2, 3, 1, 2, 1, 3};
// Where two entries tie, one of them stands here: entries 1 and 3 of list 5 both score 3, and 1 is
// used. Together these entries make 163 points.
constexpr Indices kHighestEntries{1, 4, 6, 2, 1, 2, 1, 1, 1, 3, 1, 3, 1, 3, 1};

// Shown until all fifteen lists are rated; both result lines change together.
const char* const kNoScore = "Оценка по SAPS II: нет данных";
const char* const kNoRisk = "Риск смерти: нет данных";

// Pads the number to two digits: list 7 is "saps_cmb_07".
QByteArray listName(int n) {
  return QStringLiteral("saps_cmb_%1").arg(n, 2, 10, QChar('0')).toLatin1();
}
// The points panels have the odd numbers from 03 on: list 1 has "saps_panel_03", list 15 has
// "saps_panel_31".
QByteArray panelName(int n) {
  return QStringLiteral("saps_panel_%1").arg(2 * n + 1, 2, 10, QChar('0')).toLatin1();
}

class SapsPageTest : public MainWindowTest {
 protected:
  // The base class sets up first, since the clicks need the main window. The group title is
  // clicked before the page's button, which belongs to that group. A failed ASSERT here keeps the
  // test body from running.
  void SetUp() override {
    MainWindowTest::SetUp();
    clickTitle(0);
    click("btn_saps");
    ASSERT_EQ(frm_main->PageIndex(), 4);
    ASSERT_EQ(frm_main->pages->currentWidget()->objectName(), "pages_saps");
  }
  // Takes the list number from 1 to 15, not an array index.
  QComboBox* list(int n) const { return find<QComboBox>(listName(n)); }
  // Picks an item the way a user does: focus the list and step with the keys.
  void pick(int n, int index) {
    QComboBox* c = list(n);
    ASSERT_NE(c, nullptr) << n;
    c->setFocus();
    // The sign gives the direction: from entry 3 to entry 1 it is -2, two presses of Up. If the
    // entry is already selected, no key is sent.
    const int steps = index - c->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
      QTest::keyClick(c, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    // Shows that the keys reached this list and none was lost. A fatal failure leaves pick()
    // alone, so the calling test goes on.
    ASSERT_EQ(c->currentIndex(), index) << n;
  }
  // Works from whatever is selected now, with no clearing in between. The lists change one after
  // another, so the page passes through mixed states on the way to the last one.
  void pickAll(const Indices& indices) {
    for (int n = 1; n <= kLists; ++n) pick(n, indices[n - 1]);
  }
  // In list order, so the points of list n are at n - 1.
  QStringList panels() const {
    QStringList out;
    for (int n = 1; n <= kLists; ++n) out << text(panelName(n));
    return out;
  }
  QStringList results() const { return {text("saps_label_res1"), text("saps_label_res2")}; }
  // The state a newly opened or cleared page must have: no list rated, a dash in the fifteen
  // panels and neither result given.
  void expectFresh() const {
    for (int n = 1; n <= kLists; ++n) EXPECT_EQ(list(n)->currentIndex(), 0) << n;
    EXPECT_EQ(panels(), QStringList(kLists, QStringLiteral("-")));
    EXPECT_EQ(results(), (QStringList{kNoScore, kNoRisk}));
  }
};

TEST_F(SapsPageTest, FreshPageShowsDashesNotEnoughDataAndFocusOnAdmission) {
  expectFresh();
  // Focus may arrive through the event loop after the page is shown, so it is awaited.
  EXPECT_TRUE(WaitUntil([this] { return list(1)->hasFocus(); }));
  EXPECT_EQ(text("saps_label_01"), "SAPS II");
  EXPECT_EQ(text("saps_label_02"),
            "New Simplified Acute Physiological Score\n"
            "Новая упрощенная шкала оценки острых функциональных изменений");
  const char* const captions[kLists] = {"Причина госпитализации",
                                        "Сопутствующие заболевания",
                                        "Возраст",
                                        "Температура",
                                        "Калий",
                                        "Дыхательная система [PaO2/FiO2]",
                                        "Систолическое АД",
                                        "Частота сердечных сокращений",
                                        "Шкала ком Глазго",
                                        "Натрий",
                                        "Диурез",
                                        "Мочевина сыворотки",
                                        "Лейкоциты",
                                        "Билирубин",
                                        "HCO3"};
  // The counts include the "нет оценки" entry: 4 for the first list means three entries that
  // score.
  const int counts[kLists] = {4, 5, 7, 3, 4, 5, 5, 6, 6, 4, 4, 4, 4, 4, 4};
  for (int n = 1; n <= kLists; ++n) {
    // Caption numbers run two ahead of the lists: list 1 has "saps_label_03", list 15 has
    // "saps_label_17".
    const QByteArray caption =
        QStringLiteral("saps_label_%1").arg(n + 2, 2, 10, QChar('0')).toLatin1();
    EXPECT_EQ(text(caption), QString::fromUtf8(captions[n - 1])) << n;
    EXPECT_EQ(list(n)->count(), counts[n - 1]) << n;
    EXPECT_EQ(list(n)->itemText(0), "нет оценки") << n;
    EXPECT_FALSE(list(n)->isEditable()) << n;
  }
  EXPECT_EQ(text("saps_btn_clear"), "Очистить");
  EXPECT_EQ(text("saps_btn_rules"), "Сведения...");
  EXPECT_EQ(text("saps_btn_close"), "Закрыть");
  EXPECT_EQ(find("saps_btn_close")->size(), QSize(169, 41));
  EXPECT_EQ(find("saps_panel_03")->size(), QSize(32, 32));
  EXPECT_EQ(find("saps_panel_01")->height(), 41);
}

TEST_F(SapsPageTest, FourteenRatedShowTheirPointsButNoResult) {
  // Each list in turn is the one left on "нет оценки".
  for (int unrated = 1; unrated <= kLists; ++unrated) {
    Indices indices = kHighestEntries;
    indices[unrated - 1] = 0;
    // From the second round on, the list left out before is rated first, so for a moment all
    // fifteen are rated and a result can appear. Setting the next list to entry 0 must then
    // withdraw it. In round 2, list 1 goes back to entry 1 and list 2 then drops from 4 to 0.
    pickAll(indices);
    const QStringList p = panels();
    EXPECT_EQ(p[unrated - 1], "-") << unrated;
    for (int n = 1; n <= kLists; ++n) {
      if (n != unrated) {
        EXPECT_NE(p[n - 1], "-") << unrated << " " << n;
      }
    }
    // Fourteen high ratings must not give a partial total.
    EXPECT_EQ(results(), (QStringList{kNoScore, kNoRisk})) << unrated;
  }
}

// A complete choice of entries with the two result lines it must give, word for word.
struct FullEntry {
  Indices indices;
  const char* score;
  const char* risk;
};

// Totals built from the 0-point entries with a few lists raised.
constexpr Indices with(Indices base, std::initializer_list<std::pair<int, int>> changes) {
  // Each change is a pair of list number and entry. The base is taken by value, so kZeroEntries
  // itself stays as it is.
  for (auto [n, index] : changes) base[n - 1] = index;
  return base;
}

// The totals add up from the raised lists: entry 1 of list 9 gives 26 and entry 2 of list 4 gives
// 3, hence 29. They cover the three Russian noun forms (1 балл, 32 балла, 10 баллов) and risks
// with a decimal comma and two places, as in "2,00".
const FullEntry kFullEntries[] = {
    {kZeroEntries, "Оценка по SAPS II: 0 баллов", "Риск смерти: 0,04 %"},
    {kHighestEntries, "Оценка по SAPS II: 163 балла", "Риск смерти: 99,99 %"},
    {with(kZeroEntries, {{10, 1}}), "Оценка по SAPS II: 1 балл", "Риск смерти: 0,09 %"},
    {with(kZeroEntries, {{1, 1}, {8, 2}}), "Оценка по SAPS II: 10 баллов", "Риск смерти: 0,96 %"},
    {with(kZeroEntries, {{3, 4}}), "Оценка по SAPS II: 15 баллов", "Риск смерти: 2,00 %"},
    {with(kZeroEntries, {{9, 1}, {4, 2}}), "Оценка по SAPS II: 29 баллов", "Риск смерти: 9,67 %"},
    {with(kZeroEntries, {{9, 1}, {12, 2}}), "Оценка по SAPS II: 32 балла", "Риск смерти: 12,80 %"},
    {with(kZeroEntries, {{9, 1}, {2, 4}, {14, 3}}), "Оценка по SAPS II: 52 балла",
     "Риск смерти: 50,70 %"},
    {with(kZeroEntries, {{9, 1}, {3, 6}, {2, 4}, {7, 1}, {11, 1}, {13, 1}, {4, 2}}),
     "Оценка по SAPS II: 100 баллов", "Риск смерти: 98,54 %"},
};

TEST_F(SapsPageTest, CompleteEntryShowsScoreAndRisk) {
  // One case follows another without clearing, so the score must come from the present selection
  // and not build up from earlier ones.
  for (const FullEntry& e : kFullEntries) {
    pickAll(e.indices);
    EXPECT_EQ(results(), (QStringList{QString::fromUtf8(e.score), QString::fromUtf8(e.risk)}));
  }
}

TEST_F(SapsPageTest, EveryZeroEntryShowsZeroAndEveryHighestItsPoints) {
  pickAll(kZeroEntries);
  EXPECT_EQ(panels(), QStringList(kLists, QStringLiteral("0")));
  pickAll(kHighestEntries);
  // The points in list order; their sum is the 163 expected in kFullEntries.
  EXPECT_EQ(panels(), (QStringList{"8", "17", "18", "3", "3", "11", "13", "11", "26", "5", "11",
                                   "10", "12", "9", "6"}));
}

// One entry of one list, with its exact wording and the points its panel must show. The list
// number starts at 1, and entry 0 is "нет оценки".
struct ItemPoints {
  int list;
  int index;
  const char* item;
  const char* points;
};

// Lists whose ends score more than their middle.
const ItemPoints kEndPoints[] = {
    {5, 1, "менее 3 мэкв/л", "3"},
    {5, 2, "от 3 до 4,9 мэкв/л", "0"},
    {5, 3, "более или равно 5 мэкв/л", "3"},
    {10, 1, "более или равно 145 мэкв/л", "1"},
    {10, 2, "от 125 до 144 мэкв/л", "0"},
    {10, 3, "менее 125 мэкв/л", "5"},
    {7, 2, "от 70 до 99 мм рт. ст.", "5"},
    {7, 3, "от 100 до 199 мм рт. ст.", "0"},
    {7, 4, "более или равно 200 мм рт. ст.", "2"},
    {6, 2, "менее 100 мм рт. ст", "11"},
    {4, 1, "менее 39 °С", "0"},
};

TEST_F(SapsPageTest, PotassiumSodiumAndPressureScoreTheirEnds) {
  for (const ItemPoints& p : kEndPoints) {
    pick(p.list, p.index);
    // Checking the wording ties the points to the range they stand for, so entries swapped within
    // a list are noticed.
    EXPECT_EQ(list(p.list)->currentText(), QString::fromUtf8(p.item));
    EXPECT_EQ(text(panelName(p.list)), p.points) << p.item;
    // Back on "нет оценки", the panel returns to the dash.
    pick(p.list, 0);
    EXPECT_EQ(text(panelName(p.list)), "-");
  }
}

TEST_F(SapsPageTest, ProgramSelectionAlsoRecomputes) {
  // setCurrentIndex() does not emit activated(), which a user's choice does, so the page has to
  // react to the change of index itself. The values in kZeroEntries are all above 0, so each call
  // is a real change.
  for (int n = 1; n <= kLists; ++n) list(n)->setCurrentIndex(kZeroEntries[n - 1]);
  EXPECT_EQ(results(), (QStringList{"Оценка по SAPS II: 0 баллов", "Риск смерти: 0,04 %"}));
}

TEST_F(SapsPageTest, ClearRestoresTheFreshStateWithoutMovingTheFocus) {
  pickAll(kHighestEntries);
  // Focus is put outside the lists first, so finding it on list 1 afterwards would mean that
  // clearing had moved it.
  find<QWidget>("saps_btn_rules")->setFocus();
  click("saps_btn_clear");
  expectFresh();
  EXPECT_FALSE(list(1)->hasFocus());
}

TEST_F(SapsPageTest, LeavingAndComingBackResetsThePage) {
  pickAll(kHighestEntries);
  click("btn_nihss");
  EXPECT_EQ(list(1)->currentIndex(), kHighestEntries[0]);  // the page left keeps its entries
  // The reset belongs to coming back, not to leaving: the check above still finds the old entry
  // while another page is shown.
  click("btn_saps");
  expectFresh();
  EXPECT_TRUE(WaitUntil([this] { return list(1)->hasFocus(); }));
}

TEST_F(SapsPageTest, SelectingTheVisiblePageAgainKeepsTheEntries) {
  pick(1, 1);
  // The page is already showing, so this click is no return to it and must not reset what the user
  // has entered.
  click("btn_saps");
  EXPECT_EQ(list(1)->currentIndex(), 1);
  EXPECT_EQ(text("saps_panel_03"), "8");
}

TEST_F(SapsPageTest, CloseShowsTheStartPageAndCollapsesTheBar) {
  click("saps_btn_close");
  EXPECT_EQ(frm_main->PageIndex(), 0);
  // The page changes at once, but the bar needs time to close, so its state is awaited.
  EXPECT_TRUE(WaitUntil(
      [this] { return atRest() && bar()->state(0) == tarvolin::FrameBar::GroupState::Closed; }));
}

TEST_F(SapsPageTest, InformationOpensTheSapsDocument) {
  click("saps_btn_rules");
  ASSERT_TRUE(frm_rules->isVisible());
  // Takes the first line that is not empty, so blank lines before the title do not matter.
  EXPECT_EQ(frm_rules->rich_edit->document()->toPlainText().section(QChar('\n'), 0, 0,
                                                                    QString::SectionSkipEmpty),
            "Simplified Acute Physiological Score");
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join("; ").toStdString();
  expectFresh();  // the page does not change
}

TEST_F(SapsPageTest, ThreeColumnsOfFiveInTabOrder) {
  QWidget* page = frm_main->pages->currentWidget();
  for (int n = 1; n <= kLists; ++n) {
    // Lists and panels sit inside nested widgets, so both are mapped to page coordinates before
    // they are compared.
    const QRect r(list(n)->mapTo(page, QPoint(0, 0)), list(n)->size());
    const QRect p(find(panelName(n))->mapTo(page, QPoint(0, 0)), QSize(32, 32));
    EXPECT_TRUE(page->rect().contains(r) && page->rect().contains(p)) << n;
    EXPECT_GT(p.left(), r.right()) << n;  // the points at the row's right end
    // Rows of a column share their left edge; a column starts level with the one before.
    const QPoint row = list(n)->parentWidget()->pos();
    // Lists 1, 6 and 11 start a column. The others are compared with the list above them, while 6
    // and 11 are compared with the start of the column before: 6 with 1, 11 with 6. List 1 has
    // nothing to compare with.
    if (n % 5 != 1) {
      const QPoint above = list(n - 1)->parentWidget()->pos();
      EXPECT_EQ(row.x(), above.x()) << n;
      EXPECT_GT(row.y(), above.y()) << n;
    } else if (n > 1) {
      const QPoint before = list(n - 5)->parentWidget()->pos();
      EXPECT_GT(row.x(), before.x()) << n;
      EXPECT_EQ(row.y(), before.y()) << n;
    }
  }
  // Score at the left, risk at the right, both above the buttons.
  const QPoint score = find("saps_label_res1")->mapTo(page, QPoint(0, 0));
  const QPoint risk = find("saps_label_res2")->mapTo(page, QPoint(0, 0));
  EXPECT_LT(score.x(), risk.x());
  EXPECT_EQ(score.y(), risk.y());
  EXPECT_LT(score.y(), find("saps_btn_clear")->mapTo(page, QPoint(0, 0)).y());
  // List 5 is the bottom one of the first column, so the results lie below the rows.
  EXPECT_GT(score.y(), list(5)->mapTo(page, QPoint(0, 0)).y());

  // The Tab sequence has to start from list 1, so the test stops here if focus does not arrive.
  ASSERT_TRUE(WaitUntil([this] { return list(1)->hasFocus(); }));
  for (int n = 2; n <= kLists; ++n) {
    // The key goes to whichever widget has focus, so each step depends on the one before; a stray
    // widget in the tab order would shift all later lists.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(list(n)->hasFocus()) << n;
  }
  // The page fits the 798 x 509 beside the bar.
  EXPECT_LE(page->minimumSizeHint().width(), 798);
  EXPECT_LE(page->minimumSizeHint().height(), 509);
}

TEST_F(SapsPageTest, CaptionsAreNotCoveredByThePointsPanels) {
  QWidget* page = frm_main->pages->currentWidget();
  for (int n = 1; n <= kLists; ++n) {
    auto* caption =
        find<QLabel>(QStringLiteral("saps_label_%1").arg(n + 2, 2, 10, QChar('0')).toLatin1());
    const QRect c(caption->mapTo(page, QPoint(0, 0)), caption->size());
    const QRect p(find(panelName(n))->mapTo(page, QPoint(0, 0)), QSize(32, 32));
    // A label narrower than its size hint would cut its text, and that can happen without any
    // overlap, so both are checked.
    EXPECT_GE(caption->width(), caption->sizeHint().width()) << n;
    EXPECT_FALSE(c.intersects(p)) << n;
  }
}

TEST_F(SapsPageTest, OpenedListsShowEveryItemWhole) {
  for (int n = 1; n <= kLists; ++n) {
    QComboBox* c = list(n);
    c->showPopup();
    QAbstractItemView* v = c->view();
    ASSERT_TRUE(WaitUntil([v] { return v->isVisible(); })) << n;
    // The viewport leaves out the frame and any scroll bar, so this is the width the items really
    // get. It must hold the widest of them.
    EXPECT_GE(v->viewport()->width(), v->sizeHintForColumn(0)) << n;
    c->hidePopup();
    // The popup has to be gone before the next list opens, as an open one grabs the input.
    ASSERT_TRUE(WaitUntil([v] { return !v->isVisible(); })) << n;
  }
}

TEST(SapsPage, DesignTimeCaptionsBeforeTheFirstRecompute) {
  // No main window is involved and nothing has been recomputed yet, so the panels still read "0"
  // here, where an opened page shows dashes.
  tarvolin::SapsPage page;
  EXPECT_EQ(page.saps_label_res1->text(), "Оценка по SAPS II: нет данных");
  EXPECT_EQ(page.saps_label_res2->text(), "Риск смерти: нет данных");
  const QLabel* panels[] = {page.saps_panel_03, page.saps_panel_05, page.saps_panel_07,
                            page.saps_panel_09, page.saps_panel_11, page.saps_panel_13,
                            page.saps_panel_15, page.saps_panel_17, page.saps_panel_19,
                            page.saps_panel_21, page.saps_panel_23, page.saps_panel_25,
                            page.saps_panel_27, page.saps_panel_29, page.saps_panel_31};
  const QComboBox* lists[] = {
      page.saps_cmb_01, page.saps_cmb_02, page.saps_cmb_03, page.saps_cmb_04, page.saps_cmb_05,
      page.saps_cmb_06, page.saps_cmb_07, page.saps_cmb_08, page.saps_cmb_09, page.saps_cmb_10,
      page.saps_cmb_11, page.saps_cmb_12, page.saps_cmb_13, page.saps_cmb_14, page.saps_cmb_15};
  for (int n = 1; n <= kLists; ++n) {
    ASSERT_NE(panels[n - 1], nullptr) << n;
    ASSERT_NE(lists[n - 1], nullptr) << n;
    // The other tests find widgets by object name. This ties those names to the members, in list
    // order.
    EXPECT_EQ(panels[n - 1]->objectName(), panelName(n));
    EXPECT_EQ(panels[n - 1]->text(), "0");
    EXPECT_EQ(lists[n - 1]->objectName(), listName(n));
    EXPECT_EQ(lists[n - 1]->currentIndex(), 0);
  }
  const QWidget* named[] = {page.saps_panel_01,  page.saps_label_01, page.saps_label_02,
                            page.saps_label_03,  page.saps_label_17, page.saps_panel_02,
                            page.saps_panel_30,  page.saps_image_01, page.saps_image_15,
                            page.saps_panel_32,  page.saps_image_16, page.saps_btn_clear,
                            page.saps_btn_rules, page.saps_btn_close};
  // For the remaining members it is enough that the page has created them.
  for (const QWidget* w : named) EXPECT_NE(w, nullptr);
}

}  // namespace
