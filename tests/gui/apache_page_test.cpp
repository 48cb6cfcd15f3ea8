// The APACHE II page through its real widgets: lists, grouped lists with
// selectable headings, the typed correction weight and the dialog button.
#include "apache_page.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <array>

#include "apache.h"
#include "button_edit.h"
#include "grouped_combo_box.h"
#include "main_window_fixture.h"
#include "unit_apacheII_correct.h"

namespace {

// Counts the combo boxes only. The correction box is named as input 15 but is a text box, so loops
// up to kLists leave it out and the tab order test goes one further.
constexpr int kLists = 14;
using Entry = std::array<int, kLists>;

// Every list on a zero-point item, input 2 on "неоперированные": total 2.
constexpr Entry kLowest{1, 1, 5, 3, 4, 1, 5, 4, 3, 3, 4, 2, 3, 5};
// Age 6, emergency surgery 5, 32 °C 2, Glasgow 3 scores 12: total 25.
constexpr Entry kTotal25{5, 2, 3, 3, 4, 13, 5, 4, 3, 3, 4, 2, 3, 5};
// The worst item everywhere: total 71.
constexpr Entry kHighest{5, 2, 1, 1, 1, 13, 1, 1, 1, 1, 1, 5, 12, 2};

const char* const kNoScore = "Оценка по APACHE II: нет данных";
const char* const kNoRisk = "Риск смерти: нет данных";
const char* const kNoCorrected = "Риск смерти (скорректированный): нет данных";

// Element n - 1 is the points panel of list n. The names take only odd numbers, 2n + 1: list 1 has
// panel 03 and list 14 has panel 29.
const char* const kPointsPanels[kLists] = {
    "apacheII_panel_03", "apacheII_panel_05", "apacheII_panel_07", "apacheII_panel_09",
    "apacheII_panel_11", "apacheII_panel_13", "apacheII_panel_15", "apacheII_panel_17",
    "apacheII_panel_19", "apacheII_panel_21", "apacheII_panel_23", "apacheII_panel_25",
    "apacheII_panel_27", "apacheII_panel_29"};

// Fixture that starts each test on a freshly opened APACHE II page. Tests change the inputs
// through pick, enter and retype, then compare what panels and results read back from the page
// with the expected texts.
class ApachePageTest : public MainWindowTest {
 protected:
  // The base class has to open the main window before anything can be clicked. A failed assertion
  // here keeps the test body from running on the wrong page.
  void SetUp() override {
    MainWindowTest::SetUp();
    clickTitle(0);
    click("btn_apache2");
    ASSERT_EQ(frm_main->PageIndex(), 6);
  }

  // Widget names carry the input number padded to two digits, so list 1 is "apacheII_cmb_01".
  QComboBox* list(int n) const {
    return find<QComboBox>(QStringLiteral("apacheII_cmb_%1").arg(n, 2, 10, QChar('0')).toLatin1());
  }
  tarvolin::ButtonEdit* correction() const { return find<tarvolin::ButtonEdit>("apacheII_cmb_15"); }
  // Picks an item the way a user does: arrow keys on the focused list.
  void pick(int n, int index) {
    QComboBox* c = list(n);
    c->setFocus();
    // The distance is counted from the current item, so a pick works from any earlier state: from
    // 5 to 2 it is -3, three presses of Up. Items in between are selected on the way, headings
    // included. If headings were disabled, the arrows would skip them and the pick would end on
    // another item.
    const int steps = index - c->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
      QTest::keyClick(c, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    // A failed assertion leaves only this helper; the calling test goes on and is still marked as
    // failed.
    ASSERT_EQ(c->currentIndex(), index) << "list " << n;
  }
  void enter(const Entry& entry) {
    for (int n = 1; n <= kLists; ++n) pick(n, entry[n - 1]);
  }
  // Replaces the correction text by typing it.
  void retype(const QString& keys) {
    // The old text is deleted first, so the typing limit counts from an empty box and an empty
    // `keys` leaves the box empty. Typing over the selection would keep the old text in that case.
    correction()->setFocus();
    correction()->selectAll();
    QTest::keyClick(correction(), Qt::Key_Delete);
    QTest::keyClicks(correction(), keys);
  }
  QStringList panels() const {
    QStringList out;
    for (const char* name : kPointsPanels) out << text(name);
    return out;
  }
  // Score, risk and corrected risk, in the order of kNoData and of the lists the tests compare
  // with.
  QStringList results() const {
    return {text("apacheII_label_res1"), text("apacheII_label_res2"), text("apacheII_label_res3")};
  }
  QToolButton* correctionButton() const {
    const auto buttons = correction()->findChildren<QToolButton*>();
    return buttons.isEmpty() ? nullptr : buttons.first();
  }
};

const QStringList kNoData{kNoScore, kNoRisk, kNoCorrected};
const QStringList kDashes(kLists, QStringLiteral("-"));

TEST_F(ApachePageTest, FreshPageShowsDashesZeroAndTheThreeNoDataTexts) {
  EXPECT_EQ(panels(), kDashes);
  EXPECT_EQ(results(), kNoData);
  EXPECT_EQ(correction()->text(), "0");
  for (int n = 1; n <= kLists; ++n) {
    EXPECT_EQ(list(n)->currentIndex(), 0) << n;
    EXPECT_EQ(list(n)->itemText(0), "нет оценки") << n;
  }
  EXPECT_EQ(text("apacheII_label_01"), "APACHE II");
  EXPECT_EQ(text("apacheII_label_02"),
            "Acute Physiology And Chronic Health Evaluation\n"
            "Шкала оценки острых и хронических функциональных изменений");
  EXPECT_EQ(text("apacheII_label_17"), "Корректировка\n(значение коэффициента)");
  EXPECT_EQ(text("apacheII_btn_clear"), "Очистить");
  EXPECT_EQ(text("apacheII_btn_rules"), "Сведения...");
  EXPECT_EQ(text("apacheII_btn_close"), "Закрыть");
  for (const char* b : {"apacheII_btn_clear", "apacheII_btn_rules", "apacheII_btn_close"})
    EXPECT_EQ(find(b)->size(), QSize(169, 41)) << b;
  for (const char* p : kPointsPanels) EXPECT_EQ(find(p)->size(), QSize(32, 32)) << p;
  EXPECT_EQ(find("apacheII_panel_01")->height(), 41);
  // The page fits beside the bar: the window keeps its size.
  EXPECT_EQ(frm_main->size(), QSize(1015, 509));
  // OnShow does not move the focus to the first input.
  QCoreApplication::processEvents();
  // Events are processed first so that a focus change queued while the page was opening would have
  // taken effect by now.
  EXPECT_FALSE(list(1)->hasFocus());
}

TEST_F(ApachePageTest, ListsCarryTheScaleTablesInTheirGrid) {
  const auto lists = tarvolin::ApacheLists();
  ASSERT_EQ(lists.size(), static_cast<size_t>(kLists));
  const char* const captions[] = {"Возраст",
                                  "Хроническая органная недостаточность",
                                  "Температура",
                                  "Среднее АД",
                                  "Частота сердечных сокращений",
                                  "Шкала ком Глазго",
                                  "Натрий сыворотки",
                                  "Калий сыворотки",
                                  "Лейкоциты",
                                  "Гематокрит",
                                  "Частота дыхания",
                                  "Дыхательная система",
                                  "Креатинин сыворотки",
                                  "КОС"};
  for (int n = 1; n <= kLists; ++n) {
    const tarvolin::ScaleList& table = lists[n - 1];
    QComboBox* c = list(n);
    ASSERT_EQ(c->count(), static_cast<int>(table.items.size())) << n;
    for (int i = 0; i < c->count(); ++i)
      EXPECT_EQ(c->itemText(i).toStdString(), table.items[i].text) << n << ":" << i;
    // Labels 01 and 02 are the page's titles, so the caption of list n is label n + 2: 03 for the
    // first list, 16 for the last. Label 17 belongs to the correction box.
    EXPECT_EQ(text(QStringLiteral("apacheII_label_%1").arg(n + 2, 2, 10, QChar('0')).toLatin1()),
              QString::fromUtf8(captions[n - 1]));
    // Three columns of five rows, by input number.
    const QWidget* cell = c->parentWidget();
    // Inputs 5 and 10 end their columns and have no list below them. List 14 has the correction
    // box below it, which is compared after the loop. Geometry is relative to the parent widget,
    // so these comparisons hold only while the cells share one parent.
    const QWidget* below = n % 5 != 0 && n < kLists ? list(n + 1)->parentWidget() : nullptr;
    if (below) {
      EXPECT_LT(cell->geometry().bottom(), below->geometry().top()) << n;
    }
    // The neighbour on the right is five inputs on. List 10 has the correction box there, not a
    // list, so the check stops at list 9.
    if (n + 5 <= kLists) {
      EXPECT_LT(cell->geometry().right(), list(n + 5)->parentWidget()->geometry().left()) << n;
    }
  }
  // The correction box takes the fifth row of the third column.
  const QRect last = correction()->parentWidget()->geometry();
  const QRect above = list(14)->parentWidget()->geometry();
  EXPECT_LT(above.bottom(), last.top());
  EXPECT_EQ(above.left(), last.left());
  // Other tests pick these three headings by index, so a shift in the tables shows here by name.
  EXPECT_EQ(list(12)->itemText(6), "FiO2 < 50% [PaO2]");
  EXPECT_EQ(list(13)->itemText(7), "у пациентов с ОПН");
  EXPECT_EQ(list(14)->itemText(9), "HCO3 сыворотки");
}

TEST_F(ApachePageTest, GroupedListsShowHeadingIconsAndIndentedValues) {
  for (int n = 12; n <= kLists; ++n) {
    auto* grouped = qobject_cast<tarvolin::GroupedComboBox*>(list(n));
    ASSERT_NE(grouped, nullptr) << n;
    const tarvolin::ScaleList& table = tarvolin::ApacheLists()[n - 1];
    for (int i = 0; i < grouped->count(); ++i) {
      // Icon and indent exclude each other: a heading has the icon, a rating the indent, and an
      // item of any other kind must have neither.
      const bool heading = table.items[i].kind == tarvolin::ItemKind::Heading;
      const bool value = table.items[i].kind == tarvolin::ItemKind::Rating;
      EXPECT_EQ(!grouped->itemIcon(i).isNull(), heading) << n << ":" << i;
      EXPECT_EQ(grouped->itemIndent(i), value ? 1 : 0) << n << ":" << i;
    }
  }
}

TEST_F(ApachePageTest, PopupsShowEveryItemWhole) {
  for (int n = 1; n <= kLists; ++n) {
    QComboBox* c = list(n);
    c->showPopup();
    QAbstractItemView* view = c->view();
    // The view has its real width only once the popup is on screen, so measuring waits for it. The
    // wait after hidePopup keeps one list's popup from overlapping the next.
    ASSERT_TRUE(WaitUntil([view] { return view->isVisible(); }));
    for (int i = 0; i < c->count(); ++i) {
      const QModelIndex index = c->model()->index(i, 0);
      EXPECT_GE(view->viewport()->width(), view->sizeHintForIndex(index).width())
          << n << ":" << i << " " << c->itemText(i).toStdString();
    }
    c->hidePopup();
    ASSERT_TRUE(WaitUntil([view] { return !view->isVisible(); }));
  }
}

TEST_F(ApachePageTest, TabOrderRunsByInputNumber) {
  list(1)->setFocus();
  ASSERT_TRUE(WaitUntil([this] { return list(1)->hasFocus(); }));
  for (int n = 2; n <= kLists + 1; ++n) {
    // Tab goes to whichever widget has the focus now, not to the one expected, so one wrong stop
    // usually makes the later comparisons fail too. The first failure is the one to look at.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* expected = n <= kLists ? static_cast<QWidget*>(list(n)) : correction();
    EXPECT_EQ(QApplication::focusWidget(), expected) << n;
  }
}

// Three of the fourteen lists are rated. Each panel follows its own list at once, while the
// results need all lists, and going back to item 0 turns the panel into a dash again.
TEST_F(ApachePageTest, PartialEntryShowsPointsButNoResult) {
  pick(1, 4);
  pick(6, 13);
  pick(13, 5);
  QStringList expected = kDashes;
  expected[0] = "5";
  expected[5] = "12";
  expected[12] = "3";
  EXPECT_EQ(panels(), expected);
  EXPECT_EQ(results(), kNoData);
  pick(1, 0);
  expected[0] = "-";
  EXPECT_EQ(panels(), expected);
}

// `list` is the input number from 1 and `index` the item's position. The position identifies the
// item because list 13 holds the same range twice: 3 points at index 5, 6 points at index 11 under
// the heading at index 7.
struct PointsCase {
  int list;
  int index;
  const char* points;
};

const PointsCase kPointsCases[] = {
    {6, 13, "12"},               // "3 балла"
    {6, 1, "0"},                 // "15 баллов"
    {13, 5, "3"},                // 170 to 304 without acute renal failure
    {13, 11, "6"},               // the same range with it
    {13, 12, "8"}, {2, 1, "2"},  // "неоперированные" as elective surgery
    {2, 2, "5"},   {2, 3, "2"},  {12, 1, "-"},  // headings are not rated
    {12, 6, "-"},  {13, 7, "-"}, {14, 9, "-"}, {14, 16, "4"},
};

// The cases run on one page without a reset. Only the panel of the list just picked is read, so
// what earlier cases left in other lists does not matter.
TEST_F(ApachePageTest, ItemsScoreTheirPoints) {
  for (const PointsCase& c : kPointsCases) {
    pick(c.list, c.index);
    EXPECT_EQ(text(kPointsPanels[c.list - 1]), c.points) << c.list << ":" << c.index;
  }
}

struct TotalCase {
  const Entry* entry;
  const char* score;
  const char* risk;
};

// The three totals also cover the Russian plural forms: 2 балла, 25 баллов, 71 балл. One risk text
// serves both risk lines because the weight is still 0.
const TotalCase kTotals[] = {
    {&kLowest, "Оценка по APACHE II: 2 балла", "3,82%"},
    {&kTotal25, "Оценка по APACHE II: 25 баллов", "53,32%"},
    {&kHighest, "Оценка по APACHE II: 71 балл", "99,89%"},
};

TEST_F(ApachePageTest, CompleteEntryShowsScoreAndBothRisks) {
  for (const TotalCase& c : kTotals) {
    enter(*c.entry);
    EXPECT_EQ(results(),
              (QStringList{c.score, QStringLiteral("Риск смерти: ") + c.risk,
                           QStringLiteral("Риск смерти (скорректированный): ") + c.risk}));
    EXPECT_FALSE(panels().contains("-"));
  }
}

TEST_F(ApachePageTest, SelectingAHeadingAfterACompleteEntryClearsTheResults) {
  enter(kTotal25);
  ASSERT_EQ(text("apacheII_label_res1"), "Оценка по APACHE II: 25 баллов");
  pick(12, 6);  // "FiO2 < 50% [PaO2]"
  EXPECT_EQ(text("apacheII_panel_25"), "-");
  EXPECT_EQ(results(), kNoData);
  // Zero points is a rating and a heading is not, so the panel goes from "-" to "0" and the same
  // total of 25 returns.
  pick(12, 10);  // "более 70 мм рт. ст.", 0 points
  EXPECT_EQ(text("apacheII_panel_25"), "0");
  EXPECT_EQ(text("apacheII_label_res1"), "Оценка по APACHE II: 25 баллов");
  pick(14, 9);
  EXPECT_EQ(results(), kNoData);
}

TEST_F(ApachePageTest, TypedWeightRecomputesOnEveryKeystroke) {
  enter(kTotal25);
  retype("1");
  // The weight is added to the logarithm of the odds. A risk of 53,32% is about 0,133 there; with
  // 1 added it is 1,133, or 75,64%, and with -1,23 added it is -1,097, or 25,03%.
  EXPECT_EQ(text("apacheII_label_res3"), "Риск смерти (скорректированный): 75,64%");
  retype("-1,23");
  EXPECT_EQ(text("apacheII_label_res3"), "Риск смерти (скорректированный): 25,03%");
  // A correction text that is no number affects the corrected line only.
  for (const char* bad : {"abc", "-", "1.5", ""}) {
    retype(QString::fromUtf8(bad));
    EXPECT_EQ(results(),
              (QStringList{"Оценка по APACHE II: 25 баллов", "Риск смерти: 53,32%", kNoCorrected}))
        << bad;
  }
  // The weight survives list changes.
  retype("1");
  pick(1, 1);
  EXPECT_EQ(correction()->text(), "1");
  // The age item drops from 6 points to 0, so 25 becomes 19.
  EXPECT_EQ(text("apacheII_label_res1"), "Оценка по APACHE II: 19 баллов");
}

TEST_F(ApachePageTest, TypingStopsAtFiveCharactersButProgramTextsStayWhole) {
  retype("-1,234");
  EXPECT_EQ(correction()->text(), "-1,23");
  enter(kTotal25);
  // Six characters, one more than typing allows. The corrected risk must follow the whole text:
  // 0,133 - 2,108 is -1,975, which gives 12,19%.
  correction()->setText("-2,108");
  EXPECT_EQ(correction()->text(), "-2,108");
  EXPECT_EQ(text("apacheII_label_res3"), "Риск смерти (скорректированный): 12,19%");
  EXPECT_EQ(text("apacheII_label_res2"), "Риск смерти: 53,32%");
}

// Both weights fill the five typed characters exactly and are read as numbers with an exponent.
// The ends differ: the huge positive weight yields the no-data text, the huge negative one a risk
// of zero.
TEST_F(ApachePageTest, HugeWeightGivesNoCorrectedRisk) {
  enter(kTotal25);
  retype("1E308");
  EXPECT_EQ(text("apacheII_label_res3"), kNoCorrected);
  retype("-1E99");
  EXPECT_EQ(text("apacheII_label_res3"), "Риск смерти (скорректированный): 0,00%");
}

TEST_F(ApachePageTest, ClearRestoresTheFreshStateWithoutMovingTheFocus) {
  enter(kHighest);
  retype("2");
  list(5)->setFocus();
  // The focus is confirmed before the click; otherwise the last check could not tell that Clear
  // left it in place.
  ASSERT_TRUE(WaitUntil([this] { return list(5)->hasFocus(); }));
  click("apacheII_btn_clear");
  for (int n = 1; n <= kLists; ++n) EXPECT_EQ(list(n)->currentIndex(), 0) << n;
  EXPECT_EQ(correction()->text(), "0");
  EXPECT_EQ(panels(), kDashes);
  EXPECT_EQ(results(), kNoData);
  EXPECT_TRUE(list(5)->hasFocus());
}

TEST_F(ApachePageTest, TheBoxButtonOpensTheDialogWithoutBlockingThePage) {
  ASSERT_NE(correctionButton(), nullptr);
  QTest::mouseClick(correctionButton(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([] { return frm_apacheII_correct->isVisible(); }));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(frm_main->isEnabled());
  // The page keeps working with the dialog open.
  pick(1, 2);
  EXPECT_EQ(text("apacheII_panel_03"), "2");
}

TEST_F(ApachePageTest, ClearWithTheDialogOpenKeepsItOpenAndResetsTheWeight) {
  QTest::mouseClick(correctionButton(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([] { return frm_apacheII_correct->isVisible(); }));
  enter(kTotal25);
  retype("-3");
  click("apacheII_btn_clear");
  EXPECT_TRUE(frm_apacheII_correct->isVisible());
  EXPECT_EQ(correction()->text(), "0");
  EXPECT_EQ(results(), kNoData);
}

// The reset belongs to showing the page again, not to leaving it, which is why list 1 is read
// while the other page is open.
TEST_F(ApachePageTest, LeavingAndComingBackResetsThePageAndTheWeight) {
  enter(kTotal25);
  retype("1");
  click("btn_gcs");
  EXPECT_EQ(list(1)->currentIndex(), kTotal25[0]);  // the page left keeps its entries
  click("btn_apache2");
  EXPECT_EQ(correction()->text(), "0");
  EXPECT_EQ(panels(), kDashes);
  EXPECT_EQ(results(), kNoData);
  QCoreApplication::processEvents();
  EXPECT_FALSE(list(1)->hasFocus());
}

// Counterpart of the previous test: the page's own button must not reset anything while that page
// is already shown.
TEST_F(ApachePageTest, SelectingTheVisiblePageAgainKeepsTheEntries) {
  pick(1, 5);
  retype("1");
  click("btn_apache2");
  EXPECT_EQ(text("apacheII_panel_03"), "6");
  EXPECT_EQ(correction()->text(), "1");
}

TEST_F(ApachePageTest, CloseCollapsesTheBarAndShowsTheStartPage) {
  click("apacheII_btn_close");
  // The bar may still be moving right after the click, so its state is read only once it is at
  // rest.
  ASSERT_TRUE(WaitUntil([this] { return atRest(); }));
  EXPECT_EQ(frm_main->PageIndex(), 0);
  EXPECT_EQ(bar()->state(0), tarvolin::FrameBar::GroupState::Closed);
}

}  // namespace
