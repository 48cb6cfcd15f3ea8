// Nothing is cut: every window and page, with every list item selected in
// turn, shows each label, button and list text whole, and every child stands
// inside its parent. The same test runs again on a machine without Tahoma
// (tests/CMakeLists.txt), where the fallback font must keep the layout.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTreeWidget>

#include "eliding_combo_box.h"
#include "grouped_combo_box.h"
#include "main_window_fixture.h"
#include "text_fit.h"
#include "theme.h"
#include "unit_about.h"
#include "unit_apacheII_correct.h"
#include "unit_rules.h"

namespace {

// The page walks of the fit test: every list item in turn, the widest
// numbers, every open list.
class FitChecker : public tarvolin::TextFit {
 public:
  // Sets every numeric field under `root` to its minimum, then to its
  // maximum, checking that each field shows its widest numbers whole. (The
  // doses page's results may outgrow their panels at such extremes rather
  // than widen the window; its own tests hold that.)
  void checkWidestNumbers(QWidget* root) {
    const QList<QAbstractSpinBox*> fields = root->findChildren<QAbstractSpinBox*>();
    for (const char* bound : {"minimum", "maximum"}) {
      for (QAbstractSpinBox* f : fields)
        if (f->isVisible() && f->isEnabled()) f->setProperty("value", f->property(bound));
      for (QAbstractSpinBox* f : fields)
        if (f->isVisible())
          for (QLineEdit* e : f->findChildren<QLineEdit*>()) checkEdit(e);
    }
    // The calculators keep a result whose inputs no longer hold: Clear.
    for (QToolButton* b : root->findChildren<QToolButton*>())
      if (b->objectName().endsWith(QLatin1String("btn_clear")) && b->isVisible()) b->click();
  }

  // Selects every item of every list under `root` in turn, checking `root`
  // after each selection (the results change with the lists).
  void checkEveryItem(QWidget* root) {
    // First with the other lists on their first items, then on their last:
    // a complete entry writes the longest results.
    checkEveryItemWithOthersOn(root, false);
    checkEveryItemWithOthersOn(root, true);
  }

 private:
  void checkEveryItemWithOthersOn(QWidget* root, bool last) {
    const QList<QComboBox*> lists = root->findChildren<QComboBox*>();
    if (last)
      for (QComboBox* c : lists)
        if (c->isVisible() && c->isEnabled()) c->setCurrentIndex(c->count() - 1);
    for (QComboBox* c : lists) {
      if (!c->isVisible() || !c->isEnabled()) continue;
      const int start = c->currentIndex();
      auto* eliding = qobject_cast<tarvolin::ElidingComboBox*>(c);
      QHash<QString, QString> shownAnswers;  // shown text -> the answer it stands for
      for (int i = 0; i < c->count(); ++i) {
        c->setCurrentIndex(i);
        check(root);
        if (!eliding) continue;
        // A closed list never shows two answers alike.
        const QString shown = eliding->shownText();
        const auto other = shownAnswers.constFind(shown);
        if (other != shownAnswers.constEnd() && *other != c->currentText())
          addFault(c, c->currentText(),
                   QStringLiteral("shows \"%1\", as for \"%2\"").arg(shown, *other));
        shownAnswers.insert(shown, c->currentText());
      }
      checkPopup(c);
      c->setCurrentIndex(start);
    }
    if (last)
      for (QComboBox* c : lists)
        if (c->isVisible() && c->isEnabled()) c->setCurrentIndex(0);
  }

  // The open list shows every item whole: its text, indent and icon within
  // the item's row, less the 3-pixel text margins at each side.
  void checkPopup(QComboBox* c) {
    c->showPopup();
    QAbstractItemView* view = c->view();
    WaitUntil([view] { return view->isVisible(); });
    const QFontMetrics fm(view->font());
    for (int i = 0; i < c->count(); ++i) {
      const QModelIndex index = c->model()->index(i, c->modelColumn());
      int need = fm.horizontalAdvance(c->itemText(i)) + 6 +
                 index.data(tarvolin::GroupedItemDelegate::kIndentRole).toInt() *
                     tarvolin::GroupedItemDelegate::kIndentStep;
      if (!c->itemIcon(i).isNull()) need += c->iconSize().width() + 4;
      const int room = view->visualRect(index).width();
      if (need > room)
        addFault(c, c->itemText(i),
                 QStringLiteral("needs %1 px in the open list, which has %2").arg(need).arg(room));
    }
    c->hidePopup();
  }
};

std::string report(const FitChecker& fit) { return "\n" + fit.report().toStdString(); }

class FitTest : public MainWindowTest {
 protected:
  // Opens a page as a user does: its group in the bar, then its button.
  void openPage(int group, const char* button) {
    if (bar()->state(group) != tarvolin::FrameBar::GroupState::Open) clickTitle(group);
    click(button);
  }
};

// The machine's own font: "Tahoma", or the fallback where the run hides it.
TEST_F(FitTest, ProgramUsesTheFontThisMachineOffers) {
  const QByteArray expected = qgetenv("TARVOLIN_EXPECT_FONT");
  if (expected.isEmpty()) GTEST_SKIP() << "no expected font given";
  EXPECT_EQ(tarvolin::ProgramFontFamily(), QString::fromUtf8(expected));
  EXPECT_EQ(QFontInfo(frm_main->font()).family(), QString::fromUtf8(expected));
}

TEST_F(FitTest, StartPageAndNavigationBarShowEveryTextWhole) {
  FitChecker fit;
  fit.check(frm_main);
  for (int group = 0; group < 3; ++group) {
    clickTitle(group);
    fit.check(frm_main);
  }
  EXPECT_TRUE(fit.faults().isEmpty()) << report(fit);
  EXPECT_EQ(frm_main->size(), QSize(1015, 509));
}

struct PageCase {
  int group;
  const char* button;
  const char* page;
};

constexpr PageCase kPages[] = {
    {0, "btn_gcs", "pages_gcs"},        {0, "btn_sofa", "pages_sofa"},
    {0, "btn_mods", "pages_mods"},      {0, "btn_saps", "pages_saps"},
    {0, "btn_nihss", "pages_nihss"},    {0, "btn_apache2", "pages_apacheII"},
    {1, "sSpeedButton2", "pages_calc"}, {1, "sSpeedButton1", "pages_kos"},
};

TEST_F(FitTest, EveryToolPageShowsEveryTextWholeForEveryListItem) {
  FitChecker fit;
  for (const PageCase& c : kPages) {
    openPage(c.group, c.button);
    QWidget* page = find(c.page);
    ASSERT_NE(page, nullptr) << c.page;
    ASSERT_TRUE(page->isVisible()) << c.page;
    fit.check(page);
    fit.checkEveryItem(page);
    fit.checkWidestNumbers(page);
    // The calculators' radio buttons switch which fields and lists are in use.
    for (QRadioButton* r : page->findChildren<QRadioButton*>()) {
      if (!r->isVisible()) continue;
      QTest::mouseClick(r, Qt::LeftButton);
      fit.checkEveryItem(page);
      fit.checkWidestNumbers(page);
    }
  }
  EXPECT_TRUE(fit.faults().isEmpty()) << report(fit);
  // The pages fit the window: it keeps its size.
  EXPECT_EQ(frm_main->size(), QSize(1015, 509));
}

TEST_F(FitTest, MiniCalculatorsShowEveryTextWholeForEveryListItem) {
  clickTitle(2);
  FitChecker fit;
  fit.check(frm_main->frame_bar);
  fit.checkEveryItem(frm_main->frame_bar);
  fit.checkWidestNumbers(frm_main->frame_bar);
  // Each mini-calculator computes from the widest numbers.
  for (QToolButton* b : frm_main->frame_bar->findChildren<QToolButton*>())
    if (b->text() == QStringLiteral("Считать")) QTest::mouseClick(b, Qt::LeftButton);
  fit.check(frm_main->frame_bar);
  EXPECT_TRUE(fit.faults().isEmpty()) << report(fit);
}

TEST_F(FitTest, AboutWindowShowsTheBibliographyWithItsScrollBar) {
  click("main_about");
  ASSERT_TRUE(WaitUntil([] { return frm_about->isVisible(); }));
  FitChecker fit;
  fit.check(frm_about);
  EXPECT_TRUE(fit.faults().isEmpty()) << report(fit);
  // Nine books do not fit the box: its scroll bar shows that the list goes on.
  QScrollBar* scroll = frm_about->rich_edit->verticalScrollBar();
  EXPECT_TRUE(scroll->isVisible());
  EXPECT_GT(scroll->maximum(), 0);
  const QRect box = frm_about->rich_edit->geometry();
  EXPECT_TRUE(frm_about->sPanel1->rect().contains(box));
  EXPECT_EQ(box.size(), QSize(457, 113));
  frm_about->close();
}

TEST_F(FitTest, ViewerShowsEveryTextWhole) {
  openPage(0, "btn_gcs");
  click("gsc_btn_rules");
  ASSERT_TRUE(WaitUntil([] { return frm_rules->isVisible(); }));
  FitChecker fit;
  fit.check(frm_rules);
  EXPECT_TRUE(fit.faults().isEmpty()) << report(fit);
  frm_rules->hide();
}

TEST_F(FitTest, CorrectionTreeLetsEveryNodeBeReadWhole) {
  frm_apacheII_correct->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_apacheII_correct));
  QTest::mouseClick(frm_apacheII_correct->sSpeedButton1, Qt::LeftButton);  // "Развернуть"
  FitChecker fit;
  fit.check(frm_apacheII_correct);
  EXPECT_TRUE(fit.faults().isEmpty()) << report(fit);

  QTreeWidget* tree = frm_apacheII_correct->sTreeView1;
  const int column = tree->header()->sectionSize(0);
  const int widest = static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(0);
  EXPECT_GE(column, widest) << "the tree's column elides its widest node";
  // Wider than the tree: it scrolls sideways to the end of the widest node.
  ASSERT_GT(widest, tree->viewport()->width());
  EXPECT_GE(tree->horizontalScrollBar()->maximum(), widest - tree->viewport()->width());
  EXPECT_TRUE(WaitUntil([tree] { return tree->horizontalScrollBar()->isVisible(); }));
  frm_apacheII_correct->hide();
}

}  // namespace
