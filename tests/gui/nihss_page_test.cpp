/*
 * Operates the NIHSS page as a user would and checks what fifteen lists make of their selections:
 * one points panel per list and a common result line. The fixture opens the page through the bar,
 * after which tests step the lists with arrow keys and read the texts back. One table of highest
 * points supplies the item counts, the entries for a wanted total and the maximum of 42. Index 0
 * stands for an unrated list, and a single one is enough to withhold the result. The last test
 * builds the page alone, without the main window.
 */
#include "nihss_page.h"

#include <QAbstractItemView>
#include <QTextBrowser>
#include <array>

#include "main_window_fixture.h"
#include "unit_rules.h"

namespace {

constexpr int kLists = 15;
using Indices = std::array<int, kLists>;

// The highest points of every list; each list scores its index minus one.
constexpr Indices kHighest{3, 2, 2, 2, 3, 3, 4, 4, 4, 4, 2, 2, 3, 2, 2};

// Expected as long as at least one list is unrated; a complete entry of zeros gives a real result
// instead.
const char* const kNoData = "Оценка по NIHSS: нет данных";

// Pads the number to two digits with zeros, so list 1 is nihss_cmb_01 and list 15 is nihss_cmb_15.
// List numbers run from 1 in all three name helpers.
QByteArray listName(int n) {
  return QStringLiteral("nihss_cmb_%1").arg(n, 2, 10, QChar('0')).toLatin1();
}
// The points panels carry the odd numbers from 03: list 1 has nihss_panel_03 and list 15 has
// nihss_panel_31.
QByteArray panelName(int n) {
  return QStringLiteral("nihss_panel_%1").arg(2 * n + 1, 2, 10, QChar('0')).toLatin1();
}
// Labels 01 and 02 are the page's heading and description, so the caption of list 1 is
// nihss_label_03 and that of list 15 is nihss_label_17.
QByteArray captionName(int n) {
  return QStringLiteral("nihss_label_%1").arg(n + 2, 2, 10, QChar('0')).toLatin1();
}

// Indices of a complete entry with the given total, filling the lists in order.
Indices entryOf(int total) {
  // Gives each list as many points as it can take and passes the rest on. A total of 5 puts 3 in
  // the first list, 2 in the second and 0 in the others, hence indices 4, 3, 1, 1 and so on. The
  // total must lie between 0 and 42; anything above 42 would be dropped without notice.
  Indices out{};
  for (int i = 0; i < kLists; ++i) {
    const int points = std::min(total, kHighest[i]);
    // Index 0 is the unrated item, so zero points is index 1.
    out[i] = points + 1;
    total -= points;
  }
  return out;
}

class NihssPageTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // The base class has to set up the window first, and the title click has to precede the button
    // click, because btn_nihss exists only in the open frame. A failed ASSERT here keeps the test
    // body from running.
    MainWindowTest::SetUp();
    clickTitle(0);
    click("btn_nihss");
    ASSERT_EQ(frm_main->PageIndex(), 5);
    ASSERT_EQ(frm_main->pages->currentWidget()->objectName(), "pages_nihss");
  }
  QComboBox* list(int n) const { return find<QComboBox>(listName(n)); }
  // Picks an item the way a user does: focus the list and step with the keys.
  void pick(int n, int index) {
    QComboBox* c = list(n);
    ASSERT_NE(c, nullptr) << n;
    c->setFocus();
    // The sign chooses the key and the size the number of presses: from index 4 to 0 is -4, four
    // times Up. Equal indices send no key, so picking the current item changes nothing.
    const int steps = index - c->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
      QTest::keyClick(c, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    // Catches a key that was swallowed or a list that is too short. A failure leaves this helper,
    // not the test that called it.
    ASSERT_EQ(c->currentIndex(), index) << n;
  }
  void pickAll(const Indices& indices) {
    for (int n = 1; n <= kLists; ++n) pick(n, indices[n - 1]);
  }
  QStringList panels() const {
    QStringList out;
    for (int n = 1; n <= kLists; ++n) out << text(panelName(n));
    return out;
  }
  void expectFresh() const {
    for (int n = 1; n <= kLists; ++n) EXPECT_EQ(list(n)->currentIndex(), 0) << n;
    // The dash marks an unrated list and must stay distinct from "0", which is a rating.
    EXPECT_EQ(panels(), QStringList(kLists, QStringLiteral("-")));
    EXPECT_EQ(text("nihss_label_res"), kNoData);
  }
};

TEST_F(NihssPageTest, FreshPageShowsDashesNotEnoughDataAndFocusOnConsciousness) {
  expectFresh();
  // Focus may arrive only after the page is shown, so it is awaited.
  EXPECT_TRUE(WaitUntil([this] { return list(1)->hasFocus(); }));
  EXPECT_EQ(text("nihss_label_01"), "NIHSS");
  EXPECT_EQ(text("nihss_label_02"),
            "National Institute of Health Stroke Scale\n"
            "Шкала инсульта Национального Института Здоровья США");
  const char* const captions[kLists] = {"Уровень сознания",
                                        "Ответы на вопросы",
                                        "Реакция на команды",
                                        "Парез взгляда",
                                        "Поля зрения",
                                        "Парез мимческий мускулатуры",
                                        "Моторика левой руки",
                                        "Моторика правой руки",
                                        "Моторика левой ноги",
                                        "Моторика правой ноги",
                                        "Чувствительность",
                                        "Атаксия",
                                        "Речь",
                                        "Дизартрия",
                                        "Невнимательность"};
  for (int n = 1; n <= kLists; ++n) {
    EXPECT_EQ(text(captionName(n)), QString::fromUtf8(captions[n - 1])) << n;
    // Two items come on top of the highest points: the unrated one and the one for zero. A list
    // with at most 3 points has 5 items, indices 0 to 4.
    EXPECT_EQ(list(n)->count(), kHighest[n - 1] + 2) << n;
    EXPECT_EQ(list(n)->itemText(0), "нет оценки") << n;
    EXPECT_FALSE(list(n)->isEditable()) << n;
  }
  EXPECT_EQ(text("nihss_btn_clear"), "Очистить");
  EXPECT_EQ(text("nihss_btn_rules"), "Сведения...");
  EXPECT_EQ(text("nihss_btn_close"), "Закрыть");
  EXPECT_EQ(find("nihss_btn_close")->size(), QSize(169, 41));
  EXPECT_EQ(find("nihss_panel_03")->size(), QSize(32, 32));
  EXPECT_EQ(find("nihss_panel_01")->height(), 41);
}

TEST_F(NihssPageTest, EveryListScoresItsIndexMinusOne) {
  pickAll(entryOf(0));
  EXPECT_EQ(panels(), QStringList(kLists, QStringLiteral("0")));
  EXPECT_EQ(text("nihss_label_res"), "Оценка по NIHSS: 0 баллов (состояние удовлетворительное)");
  Indices last{};
  QStringList highest;
  for (int i = 0; i < kLists; ++i) {
    // Taken from the list itself, not from kHighest, so the panels compared below confirm that the
    // last item really scores the table's maximum.
    last[i] = list(i + 1)->count() - 1;
    highest << QString::number(kHighest[i]);
  }
  pickAll(last);
  EXPECT_EQ(panels(), highest);
  EXPECT_EQ(text("nihss_label_res"), "Оценка по NIHSS: 42 балла (кома)");
}

struct Band {
  int total;
  const char* result;
};

// The totals sit at the edges of the bands: up to 2, 3 to 8, 9 to 12, 13 to 15, 16 to 33, and from
// 34. They also cover the Russian plural forms: 1 and 21 take "балл", 2, 3, 33 and 34 take
// "балла", while 5, 12 and 13 take "баллов", the last two as exceptions among the teens.
const Band kBands[] = {
    {1, "Оценка по NIHSS: 1 балл (состояние удовлетворительное)"},
    {2, "Оценка по NIHSS: 2 балла (состояние удовлетворительное)"},
    {3, "Оценка по NIHSS: 3 балла (неврологические нарушения легкой степени тяжести)"},
    {5, "Оценка по NIHSS: 5 баллов (неврологические нарушения легкой степени тяжести)"},
    {8, "Оценка по NIHSS: 8 баллов (неврологические нарушения легкой степени тяжести)"},
    {9, "Оценка по NIHSS: 9 баллов (неврологические нарушения средней степени тяжести)"},
    {12, "Оценка по NIHSS: 12 баллов (неврологические нарушения средней степени тяжести)"},
    {13, "Оценка по NIHSS: 13 баллов (тяжелые неврологические нарушения)"},
    {15, "Оценка по NIHSS: 15 баллов (тяжелые неврологические нарушения)"},
    {16, "Оценка по NIHSS: 16 баллов (неврологические нарушения крайней степени тяжести)"},
    {21, "Оценка по NIHSS: 21 балл (неврологические нарушения крайней степени тяжести)"},
    {33, "Оценка по NIHSS: 33 балла (неврологические нарушения крайней степени тяжести)"},
    {34, "Оценка по NIHSS: 34 балла (кома)"},
};

TEST_F(NihssPageTest, TotalsShowTheirPointsWordAndBand) {
  for (const Band& b : kBands) {
    // Needs no reset between rows, since the keys step from whatever index the previous total
    // left.
    pickAll(entryOf(b.total));
    EXPECT_EQ(text("nihss_label_res"), QString::fromUtf8(b.result)) << b.total;
  }
}

TEST_F(NihssPageTest, FourteenRatedShowTheirPointsButNoResult) {
  const Indices full = entryOf(42);
  for (int unrated = 1; unrated <= kLists; ++unrated) {
    // Rates the list left out in the previous round again, so exactly one list is unrated in each
    // round.
    pickAll(full);
    pick(unrated, 0);
    QStringList expected;
    for (int n = 1; n <= kLists; ++n)
      expected << (n == unrated ? QStringLiteral("-") : QString::number(kHighest[n - 1]));
    EXPECT_EQ(panels(), expected) << unrated;
    EXPECT_EQ(text("nihss_label_res"), kNoData) << unrated;
  }
}

TEST_F(NihssPageTest, ProgramSelectionAlsoRecomputes) {
  // setCurrentIndex emits currentIndexChanged but not activated, which QComboBox reserves for user
  // interaction. A page listening to activated alone would pass the key-driven tests and fail
  // here.
  for (int n = 1; n <= kLists; ++n) list(n)->setCurrentIndex(1);
  EXPECT_EQ(text("nihss_label_res"), "Оценка по NIHSS: 0 баллов (состояние удовлетворительное)");
}

TEST_F(NihssPageTest, ClearRestoresTheFreshStateWithoutMovingTheFocus) {
  pickAll(entryOf(42));
  // Moves the focus off the lists first; otherwise the last check could not tell whether Clear had
  // put it on list 1, as opening the page does.
  find<QWidget>("nihss_btn_rules")->setFocus();
  click("nihss_btn_clear");
  expectFresh();
  EXPECT_FALSE(list(1)->hasFocus());
}

TEST_F(NihssPageTest, LeavingAndComingBackResetsThePage) {
  // A total of 21 gives list 1 its full 3 points, which is the index 4 expected after leaving. The
  // other page's button is in the same group, so the bar stays open.
  pickAll(entryOf(21));
  click("btn_saps");
  EXPECT_EQ(list(1)->currentIndex(), 4);  // the page left keeps its entries
  click("btn_nihss");
  expectFresh();
  EXPECT_TRUE(WaitUntil([this] { return list(1)->hasFocus(); }));
}

TEST_F(NihssPageTest, SelectingTheVisiblePageAgainKeepsTheEntries) {
  pick(1, 4);
  // The page is already in front, so this click must not count as a new opening, which would reset
  // the lists.
  click("btn_nihss");
  EXPECT_EQ(list(1)->currentIndex(), 4);
  EXPECT_EQ(text("nihss_panel_03"), "3");
}

TEST_F(NihssPageTest, CloseShowsTheStartPageAndCollapsesTheBar) {
  click("nihss_btn_close");
  EXPECT_EQ(frm_main->PageIndex(), 0);
  // Both conditions are tested together, so a bar still in motion does not pass.
  EXPECT_TRUE(WaitUntil(
      [this] { return atRest() && bar()->state(0) == tarvolin::FrameBar::GroupState::Closed; }));
}

TEST_F(NihssPageTest, InformationOpensTheNihssDocument) {
  click("nihss_btn_rules");
  ASSERT_TRUE(frm_rules->isVisible());
  // SectionSkipEmpty passes over empty lines, so field 0 is the first line with text even if blank
  // ones precede it.
  EXPECT_EQ(frm_rules->rich_edit->document()->toPlainText().section(QChar('\n'), 0, 0,
                                                                    QString::SectionSkipEmpty),
            "National Institute of Health Stroke Scale");
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join("; ").toStdString();
  expectFresh();  // the page does not change
}

TEST_F(NihssPageTest, ThreeColumnsOfFiveInTabOrder) {
  QWidget* page = frm_main->pages->currentWidget();
  for (int n = 1; n <= kLists; ++n) {
    // Lists and points panels sit inside nested panels; mapping them to the page gives coordinates
    // that can be compared.
    const QRect r(list(n)->mapTo(page, QPoint(0, 0)), list(n)->size());
    const QRect p(find(panelName(n))->mapTo(page, QPoint(0, 0)), QSize(32, 32));
    EXPECT_TRUE(page->rect().contains(r) && page->rect().contains(p)) << n;
    EXPECT_GT(p.left(), r.right()) << n;  // the points at the row's right end
    // Rows of a column share their left edge; a column starts level with the one before.
    const QPoint row = list(n)->parentWidget()->pos();
    // Lists 1, 6 and 11 begin a column. Any other list is compared with the one above it, n - 1,
    // while 6 and 11 are compared with the neighbour five numbers back, which begins the previous
    // column.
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
  const QPoint result = find("nihss_label_res")->mapTo(page, QPoint(0, 0));
  EXPECT_GT(result.y(), list(5)->mapTo(page, QPoint(0, 0)).y());
  EXPECT_LT(result.y(), find("nihss_btn_clear")->mapTo(page, QPoint(0, 0)).y());

  // The chain of Tab presses counts from list 1, so it must hold the focus before the first press.
  ASSERT_TRUE(WaitUntil([this] { return list(1)->hasFocus(); }));
  for (int n = 2; n <= kLists; ++n) {
    // The key goes to whichever widget has the focus now, so an extra stop in the tab order puts
    // the following lists out of step too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(list(n)->hasFocus()) << n;
  }
  // The page fits the 798 x 509 beside the bar.
  EXPECT_LE(page->minimumSizeHint().width(), 798);
  // The window is 1015 pixels wide and the bar takes 217, which leaves 798; the height is the
  // window's own.
  EXPECT_LE(page->minimumSizeHint().height(), 509);
}

TEST_F(NihssPageTest, CaptionsAndTheLongestResultAreNotCovered) {
  QWidget* page = frm_main->pages->currentWidget();
  for (int n = 1; n <= kLists; ++n) {
    auto* caption = find<QLabel>(captionName(n));
    const QRect c(caption->mapTo(page, QPoint(0, 0)), caption->size());
    const QRect p(find(panelName(n))->mapTo(page, QPoint(0, 0)), QSize(32, 32));
    // A label narrower than its size hint would cut its text off.
    EXPECT_GE(caption->width(), caption->sizeHint().width()) << n;
    EXPECT_FALSE(c.intersects(p)) << n;
  }
  // 16 joins a two-digit total, the long form "баллов" and one of the longest band texts.
  pickAll(entryOf(16));
  auto* result = find<QLabel>("nihss_label_res");
  EXPECT_GE(result->width(), result->sizeHint().width());
}

TEST_F(NihssPageTest, OpenedListsShowEveryItemWhole) {
  for (int n = 1; n <= kLists; ++n) {
    QComboBox* c = list(n);
    c->showPopup();
    QAbstractItemView* v = c->view();
    // The width is measured only once the popup is visible and has its final size.
    ASSERT_TRUE(WaitUntil([v] { return v->isVisible(); })) << n;
    // The size hint of column 0 is that of the widest item, so this one comparison covers the
    // whole list.
    EXPECT_GE(v->viewport()->width(), v->sizeHintForColumn(0)) << n;
    c->hidePopup();
    // Waits for the popup to vanish so that it cannot overlap the next list's.
    ASSERT_TRUE(WaitUntil([v] { return !v->isVisible(); })) << n;
  }
}

// Uses no fixture: the page is neither selected nor shown, so its panels still read "0" where the
// opened page shows dashes.
TEST(NihssPage, DesignTimeCaptionsBeforeTheFirstRecompute) {
  tarvolin::NihssPage page;
  EXPECT_EQ(page.nihss_label_res->text(), "Оценка по NIHSS: нет данных");
  // The order matters in both arrays: position n - 1 must hold the member whose object name the
  // helpers build for list n.
  const QLabel* panels[] = {page.nihss_panel_03, page.nihss_panel_05, page.nihss_panel_07,
                            page.nihss_panel_09, page.nihss_panel_11, page.nihss_panel_13,
                            page.nihss_panel_15, page.nihss_panel_17, page.nihss_panel_19,
                            page.nihss_panel_21, page.nihss_panel_23, page.nihss_panel_25,
                            page.nihss_panel_27, page.nihss_panel_29, page.nihss_panel_31};
  const QComboBox* lists[] = {page.nihss_cmb_01, page.nihss_cmb_02, page.nihss_cmb_03,
                              page.nihss_cmb_04, page.nihss_cmb_05, page.nihss_cmb_06,
                              page.nihss_cmb_07, page.nihss_cmb_08, page.nihss_cmb_09,
                              page.nihss_cmb_10, page.nihss_cmb_11, page.nihss_cmb_12,
                              page.nihss_cmb_13, page.nihss_cmb_14, page.nihss_cmb_15};
  for (int n = 1; n <= kLists; ++n) {
    ASSERT_NE(panels[n - 1], nullptr) << n;
    ASSERT_NE(lists[n - 1], nullptr) << n;
    EXPECT_EQ(panels[n - 1]->objectName(), panelName(n));
    EXPECT_EQ(panels[n - 1]->text(), "0");
    EXPECT_EQ(lists[n - 1]->objectName(), listName(n));
    EXPECT_EQ(lists[n - 1]->currentIndex(), 0);
  }
  // For these members the test asks only that they are set; their texts and sizes are not looked
  // at here.
  const QWidget* named[] = {page.nihss_panel_01,  page.nihss_label_01, page.nihss_label_02,
                            page.nihss_label_03,  page.nihss_label_17, page.nihss_panel_02,
                            page.nihss_panel_30,  page.nihss_image_01, page.nihss_image_15,
                            page.nihss_panel_32,  page.nihss_image_16, page.nihss_btn_clear,
                            page.nihss_btn_rules, page.nihss_btn_close};
  for (const QWidget* w : named) EXPECT_NE(w, nullptr);
}

}  // namespace
