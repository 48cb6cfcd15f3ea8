// Nothing is cut: every window and page, with every list item selected in
// turn, shows each label, button and list text whole, and every child stands
// inside its parent. The same test runs again on a machine without Tahoma
// (tests/CMakeLists.txt), where the fallback font must keep the layout.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QHash>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTreeWidget>

#include "eliding_combo_box.h"
#include "grouped_combo_box.h"
#include "main_window_fixture.h"
#include "theme.h"
#include "unit_about.h"
#include "unit_apacheII_correct.h"
#include "unit_rules.h"

namespace {

// "frm_main/pages_apacheII/apacheII_panel_05/apacheII_label_04": the named
// ancestors of a widget, so a failure says where to look.
QString pathOf(const QWidget* w) {
  QStringList names;
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
      names.prepend(p->objectName());
    if (p->isWindow()) break;
  }
  return names.join(QLatin1Char('/')) + QStringLiteral(" (%1)").arg(w->metaObject()->className());
}

QString sizeText(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// Inside a scroll area's viewport a child may be larger than its parent: it
// scrolls.
bool scrolls(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
      if (area->viewport() == p) return true;
  }
  return false;
}

class FitChecker {
 public:
  QStringList faults;

  // Every visible widget of `root` and below.
  void check(QWidget* root) {
    checkOne(root);
    for (QWidget* w : root->findChildren<QWidget*>())
      if (w->isVisible()) checkOne(w);
  }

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
          fault(c, c->currentText(),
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

  void fault(const QWidget* w, const QString& text, const QString& how) {
    const QString line = QStringLiteral("%1 \"%2\": %3").arg(pathOf(w), text, how);
    if (!faults.contains(line)) faults << line;
  }

  void checkOne(QWidget* w) {
    checkInsideParent(w);
    checkLayout(w);
    if (auto* l = qobject_cast<QLabel*>(w)) return checkLabel(l);
    if (auto* c = qobject_cast<tarvolin::ElidingComboBox*>(w)) return checkElidingList(c);
    if (auto* c = qobject_cast<QComboBox*>(w)) return checkList(c);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return checkButton(b);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return checkEdit(e);
  }

  // A field shows its number whole (QLineEdit keeps 2 pixels free at each
  // side of its text).
  void checkEdit(QLineEdit* e) {
    const QMargins m = e->textMargins();
    const int room = e->contentsRect().width() - m.left() - m.right() - 4;
    const int need = e->fontMetrics().horizontalAdvance(e->text());
    if (need > room)
      fault(e->parentWidget() && qobject_cast<QAbstractSpinBox*>(e->parentWidget())
                ? e->parentWidget()
                : e,
            e->text(), QStringLiteral("needs %1 px, the field has %2").arg(need).arg(room));
  }

  void checkInsideParent(QWidget* w) {
    QWidget* p = w->parentWidget();
    if (!p || w->isWindow() || scrolls(w)) return;
    if (!p->rect().contains(w->geometry()))
      fault(w, w->property("text").toString(),
            QStringLiteral("stands at %1,%2 %3 outside its parent %4 of %5")
                .arg(w->x())
                .arg(w->y())
                .arg(sizeText(w->size()), pathOf(p), sizeText(p->size())));
  }

  // A layout that needs more than its widget has squeezes its children below
  // their minimum.
  void checkLayout(QWidget* w) {
    if (!w->layout() || scrolls(w)) return;
    const QSize need = w->layout()->minimumSize();
    if (need.width() > w->width() || need.height() > w->height())
      fault(w, QString(),
            QStringLiteral("its layout needs %1, it has %2")
                .arg(sizeText(need), sizeText(w->size())));
  }

  void checkLabel(QLabel* l) {
    const QString text = l->text();
    if (text.isEmpty() || l->textFormat() == Qt::RichText) return;
    const int m = l->margin();
    const QRect room = l->contentsRect().adjusted(m, m, -m, -m);
    if (l->wordWrap()) {
      const int need = l->heightForWidth(l->width());
      if (need > l->height())
        fault(l, text,
              QStringLiteral("wraps to %1 px of height, has %2").arg(need).arg(l->height()));
      return;
    }
    const QSize need = l->fontMetrics().size(0, text);
    if (need.width() > room.width() || need.height() > room.height())
      fault(l, text, QStringLiteral("needs %1, has %2").arg(sizeText(need), sizeText(room.size())));
  }

  void checkButton(QAbstractButton* b) {
    if (b->text().isEmpty()) return;
    const QSize need = b->sizeHint();
    if (need.width() > b->width() || need.height() > b->height())
      fault(b, b->text(),
            QStringLiteral("needs %1, has %2").arg(sizeText(need), sizeText(b->size())));
  }

  // A scale list writes what does not fit with an ellipsis at the end.
  void checkElidingList(tarvolin::ElidingComboBox* c) {
    const QString shown = c->shownText();
    const QString full = c->currentText();
    if (c->fontMetrics().horizontalAdvance(shown) > c->textRoom())
      fault(c, shown, QStringLiteral("is wider than the box's %1 px").arg(c->textRoom()));
    if (shown == full) return;
    const QString start = shown.chopped(1);
    if (!shown.endsWith(QChar(0x2026)) || start.isEmpty() || !full.startsWith(start))
      fault(c, full, QStringLiteral("shows \"%1\", not its start and an ellipsis").arg(shown));
    // A range is what the physician checks: an answer that is a range
    // ("более или равно 160 мм рт. ст.", "от 3,5 до 5,4 ммоль/л") keeps its
    // first number whole.
    static const QRegularExpression range(
        QStringLiteral("^(?:(?:более|менее)(?: или рав(?:ен|на|но|ны))?|от)? ?\\d+(?:[ ,.]\\d+)*"));
    const QRegularExpressionMatch m = range.match(full);
    if (m.hasMatch() && m.capturedLength() > start.size())
      fault(c, full, QStringLiteral("shows \"%1\", which cuts its range").arg(shown));
  }

  // Any other list shows its selected text whole.
  void checkList(QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    const QRect field =
        c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const int need = c->fontMetrics().horizontalAdvance(c->currentText());
    if (need > field.width())
      fault(c, c->currentText(),
            QStringLiteral("needs %1 px, the box has %2").arg(need).arg(field.width()));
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
        fault(c, c->itemText(i),
              QStringLiteral("needs %1 px in the open list, which has %2").arg(need).arg(room));
    }
    c->hidePopup();
  }
};

QString report(const FitChecker& fit) {
  return QStringLiteral("\n%1 cut:\n  ").arg(fit.faults.size()) +
         fit.faults.join(QStringLiteral("\n  "));
}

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
  EXPECT_TRUE(fit.faults.isEmpty()) << report(fit).toStdString();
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
  EXPECT_TRUE(fit.faults.isEmpty()) << report(fit).toStdString();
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
  EXPECT_TRUE(fit.faults.isEmpty()) << report(fit).toStdString();
}

TEST_F(FitTest, AboutWindowShowsTheBibliographyWithItsScrollBar) {
  click("main_about");
  ASSERT_TRUE(WaitUntil([] { return frm_about->isVisible(); }));
  FitChecker fit;
  fit.check(frm_about);
  EXPECT_TRUE(fit.faults.isEmpty()) << report(fit).toStdString();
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
  EXPECT_TRUE(fit.faults.isEmpty()) << report(fit).toStdString();
  frm_rules->hide();
}

TEST_F(FitTest, CorrectionTreeLetsEveryNodeBeReadWhole) {
  frm_apacheII_correct->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_apacheII_correct));
  QTest::mouseClick(frm_apacheII_correct->sSpeedButton1, Qt::LeftButton);  // "Развернуть"
  FitChecker fit;
  fit.check(frm_apacheII_correct);
  EXPECT_TRUE(fit.faults.isEmpty()) << report(fit).toStdString();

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
