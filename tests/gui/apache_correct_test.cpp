// The APACHE II correction dialog: its tree of categories, picking a weight
// with the mouse into the page's correction box, expanding and collapsing.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>
#include <array>

#include "apache_correction.h"
#include "apache_page.h"
#include "button_edit.h"
#include "main_window_fixture.h"
#include "theme.h"
#include "unit_apacheII_correct.h"

namespace {

// Checks the dialog that supplies the correction weight for the APACHE II page. Each test opens it
// with the button inside the page's correction box, clicks in its tree and reads the weight back
// from that box, and in some cases the risk computed from it. Tree nodes are addressed by their
// pre-order index, which is also their position in the table from CorrectionNodes(). Many tests
// first write "1" into the box as a marker, so that a later write, or its absence, can be seen.
// The dialog object lives on between openings and is merely hidden when closed.
constexpr int kLists = 14;
// Age 6, emergency surgery 5, 32 °C 2, Glasgow 3 scores 12: total 25.
constexpr std::array<int, kLists> kTotal25{5, 2, 3, 3, 4, 13, 5, 4, 3, 3, 4, 2, 3, 5};

class ApacheCorrectTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    clickTitle(0);
    click("btn_apache2");
    ASSERT_EQ(frm_main->PageIndex(), 6);
  }

  tarvolin::ButtonEdit* correction() const { return find<tarvolin::ButtonEdit>("apacheII_cmb_15"); }
  QTreeWidget* tree() const { return frm_apacheII_correct->sTreeView1; }
  // Gives null for an index outside 0 to 82, which clickNode checks before using the item.
  QTreeWidgetItem* node(int index) const { return frm_apacheII_correct->NodeItem(index); }

  // Opens the dialog with the button inside the correction box.
  void openDialog() {
    const auto buttons = correction()->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    QTest::mouseClick(buttons.first(), Qt::LeftButton);
    // Clicks sent before the window is visible could miss the tree, so the helper waits here.
    ASSERT_TRUE(WaitUntil([] { return frm_apacheII_correct->isVisible(); }));
  }
  void clickButton(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void clickAt(const QPoint& p) {
    // An item view gets its mouse events through the viewport, and visualItemRect() uses the same
    // coordinates.
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
  }
  // Expands the tree with "Развернуть" and clicks the node's text.
  void clickNode(int index) {
    // An item below a collapsed parent has no valid rectangle to click, so the whole tree is
    // expanded first. The picked weight also lands in the correction box, which is why tests
    // retype the marker after this call.
    clickButton(frm_apacheII_correct->sSpeedButton1);
    QTreeWidgetItem* item = node(index);
    ASSERT_NE(item, nullptr);
    tree()->scrollToItem(item);
    // Lets pending layout and scrolling finish, because the rectangle is read right after this and
    // must match what is on screen.
    QCoreApplication::processEvents();
    clickAt(tree()->visualItemRect(item).center());
    ASSERT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{item}) << index;
  }
  int visibleNodes() const {
    int count = 0;
    // itemBelow() steps over the children of collapsed nodes but not over rows scrolled out of
    // view. The count is therefore the number of unfolded rows, whatever the height of the window.
    for (QTreeWidgetItem* i = tree()->topLevelItem(0); i; i = tree()->itemBelow(i)) ++count;
    return count;
  }
  void enter(const std::array<int, kLists>& entry) {
    // List names count from 01 with two digits, while the array counts from 0: n = 1 sets
    // apacheII_cmb_01 from entry[0].
    for (int n = 1; n <= kLists; ++n)
      find<QComboBox>(QStringLiteral("apacheII_cmb_%1").arg(n, 2, 10, QChar('0')).toLatin1())
          ->setCurrentIndex(entry[n - 1]);
  }
  // Empties the box before typing, so the typed text stands alone whatever a pick left there.
  void retype(const QString& keys) {
    correction()->setFocus();
    correction()->selectAll();
    QTest::keyClick(correction(), Qt::Key_Delete);
    QTest::keyClicks(correction(), keys);
  }
};

TEST_F(ApacheCorrectTest, WindowIsAFixedTopmostToolWindow) {
  EXPECT_FALSE(frm_apacheII_correct->isVisible());
  openDialog();
  Tfrm_apacheII_correct* d = frm_apacheII_correct;
  EXPECT_EQ(d->windowTitle(), "Корректировочный индекс");
  const Qt::WindowFlags flags = d->windowFlags();
  // Qt::Tool shares bits with other window types, so the masked type is compared as a whole;
  // testing for a set bit would accept a plain dialog too.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(d->size(), QSize(615, 302));
  // Equal minimum and maximum sizes are what stop the user from resizing the window.
  EXPECT_EQ(d->minimumSize(), d->maximumSize());
  EXPECT_EQ(d->geometry().center(), d->screen()->availableGeometry().center());

  // The tree takes the upper 249 of the 302 pixels and leaves 53 for the row of buttons.
  EXPECT_EQ(tree()->geometry(), QRect(0, 0, 615, 249));
  EXPECT_EQ(tree()->indentation(), 27);
  EXPECT_EQ(tree()->iconSize(), QSize(24, 24));
  EXPECT_EQ(tree()->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(tree()->viewport()->palette().color(QPalette::Base), QColor(234, 242, 251));
  EXPECT_EQ(d->sSpeedButton1->text(), "Развернуть");
  EXPECT_EQ(d->sSpeedButton2->text(), "Свернуть");
  EXPECT_EQ(d->sSpeedButton3->text(), "Закрыть");
  // Bottom row, left to right.
  EXPECT_LT(d->sSpeedButton1->x(), d->sSpeedButton2->x());
  EXPECT_LT(d->sSpeedButton2->geometry().right(), d->sSpeedButton3->x());
  EXPECT_GE(d->sSpeedButton1->y(), tree()->geometry().bottom());
  EXPECT_LE(d->sSpeedButton3->geometry().right(), 615);
}

TEST_F(ApacheCorrectTest, TreeHoldsTheNodesInPreOrderWithTheirIndices) {
  const auto nodes = tarvolin::CorrectionNodes();
  // Fatal, because the loop below uses the index to read this table.
  ASSERT_EQ(nodes.size(), 83u);
  openDialog();
  ASSERT_EQ(tree()->topLevelItemCount(), 2);
  EXPECT_EQ(tree()->topLevelItem(0)->text(0), "Неоперированные пациенты");
  EXPECT_EQ(tree()->topLevelItem(1)->text(0), "Послеоперационные пациенты");
  int index = 0;
  // The iterator visits parents before their children, collapsed ones included, so a plain counter
  // must agree with the stored index at every step.
  for (QTreeWidgetItemIterator it(tree()); *it; ++it, ++index) {
    ASSERT_LT(index, 83);
    QTreeWidgetItem* item = *it;
    EXPECT_EQ(Tfrm_apacheII_correct::NodeIndex(item), index);
    EXPECT_EQ(node(index), item);
    EXPECT_EQ(item->text(0).toStdString(), nodes[index].text) << index;
    // The node's picture, the same when selected.
    const QIcon icon = item->icon(0);
    ASSERT_FALSE(icon.isNull()) << index;
    // Qt tints an icon for the selected state unless the icon brings its own picture for it, so
    // both modes are compared.
    EXPECT_EQ(icon.pixmap(24, QIcon::Selected).toImage(), icon.pixmap(24, QIcon::Normal).toImage())
        << index;
    EXPECT_EQ(icon.pixmap(24).toImage(),
              QIcon(tarvolin::IconPath(QStringLiteral("tree_%1").arg(nodes[index].icon)))
                  .pixmap(24)
                  .toImage())
        << index;
    EXPECT_FALSE(item->flags() & Qt::ItemIsEditable) << index;
    const QTreeWidgetItem* parent = item->parent();
    // A root has no parent item and is expected to carry -1 in the table.
    EXPECT_EQ(parent ? Tfrm_apacheII_correct::NodeIndex(parent) : -1, nodes[index].parent) << index;
  }
  EXPECT_EQ(index, 83);
  EXPECT_EQ(node(83), nullptr);
  EXPECT_EQ(node(-1), nullptr);
}

// One click and the text it must write. The node is given by index because captions repeat:
// "Дыхательная недостаточность" is node 1, 52 and 75, with the weights 0, -0,14 and 0,463.
struct Pick {
  int node;
  const char* text;
  const char* weight;
};

// Consecutive picks write different texts, so each one is seen.
const Pick kPicks[] = {
    {27, "Передозировка препаратами", "-3,353"},
    {20, "Травма", "0"},                           // a group heading
    {52, "Дыхательная недостаточность", "-0,14"},  // under "Плановые"
    {1, "Дыхательная недостаточность", "0"},       // a group heading
    {75, "Дыхательная недостаточность", "0,463"},  // under "Экстренные"
    {4, "Инфекция", "0"},                          // a leaf of weight 0
    {38, "Множественная травма", "-1,684"},        // six characters, kept whole
    // The respiratory leaves carry the weights of their own diagnoses.
    {3, "Астма или аллергия", "-2,108"},
    {2, "Аспирация или отравления или токсины", "-0,142"},
    {8, "Хронические неспецифические заболевания легких", "-0,367"},
    {9, "Эмболия легких", "-0,128"},
    {5, "Новообразования", "0,891"},
    {80, "Нервная", "-0,547"},             // under "Экстренные"
    {0, "Неоперированные пациенты", "0"},  // a root
    {34, "Середчно-сосудистая", "0,47"},
    {82, "Желудочно-кишечная", "-0,01"},
};

TEST_F(ApacheCorrectTest, ClickingANodeWritesItsWeightIntoTheCorrectionBox) {
  openDialog();
  for (const Pick& p : kPicks) {
    clickNode(p.node);
    EXPECT_EQ(node(p.node)->text(0), QString::fromUtf8(p.text));
    EXPECT_EQ(correction()->text(), QString::fromUtf8(p.weight)) << p.node;
  }
  EXPECT_TRUE(frm_apacheII_correct->isVisible());  // the dialog stays open after a pick
}

// The expected figures lie on a logistic curve. The uncorrected 53,32% corresponds to an exponent
// of 0,133, to which the weight is added: 0,133 - 2,108 = -1,975 gives 12,19%, and 0,133 + 0,463 =
// 0,596 gives 64,47%. The score and the uncorrected risk do not depend on the pick.
TEST_F(ApacheCorrectTest, APickRecomputesTheCorrectedRiskAtOnce) {
  enter(kTotal25);
  openDialog();
  clickNode(3);  // "Астма или аллергия"
  EXPECT_EQ(correction()->text(), "-2,108");
  EXPECT_EQ(text("apacheII_label_res3"), "Риск смерти (скорректированный): 12,19%");
  clickNode(27);
  EXPECT_EQ(text("apacheII_label_res3"), "Риск смерти (скорректированный): 3,84%");
  clickNode(75);
  EXPECT_EQ(text("apacheII_label_res3"), "Риск смерти (скорректированный): 64,47%");
  EXPECT_EQ(text("apacheII_label_res1"), "Оценка по APACHE II: 25 баллов");
  EXPECT_EQ(text("apacheII_label_res2"), "Риск смерти: 53,32%");
}

TEST_F(ApacheCorrectTest, ClickOnEmptySpaceBeforeAnySelectionChangesNothing) {
  openDialog();
  retype("1");
  // The dialog opens collapsed, so the second root is the last row and 40 pixels below it there is
  // no item.
  const QRect last = tree()->visualItemRect(tree()->topLevelItem(1));
  clickAt(QPoint(300, last.bottom() + 40));  // below the two collapsed roots
  EXPECT_TRUE(tree()->selectedItems().isEmpty());
  EXPECT_EQ(correction()->text(), "1");
}

TEST_F(ApacheCorrectTest, AnyClickInTheTreeWritesTheSelectedNodeButKeysDoNot) {
  openDialog();
  clickNode(27);
  // Keyboard moves select other nodes but write nothing.
  retype("1");
  // Two steps down the expanded tree lead from node 27 to node 29. The selection moves but the
  // marker stays, as writing is tied to mouse clicks.
  tree()->setFocus();
  QTest::keyClick(tree(), Qt::Key_Down);
  QTest::keyClick(tree(), Qt::Key_Down);
  ASSERT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{node(29)});
  EXPECT_EQ(correction()->text(), "1");
  // A click on the expand box of a root writes the node that stays selected.
  QTreeWidgetItem* root = tree()->topLevelItem(1);
  // The next click toggles the root, so it has to start out expanded for the collapse to be seen.
  ASSERT_TRUE(root->isExpanded());
  tree()->scrollToItem(root);
  // A root's expand box lies in the first indentation step, 27 pixels wide, so x = 13 hits it and
  // not the text. The selected node 29 is under the other root and stays selected, and its weight
  // 0,334 is written.
  clickAt(QPoint(tree()->indentation() / 2, tree()->visualItemRect(root).center().y()));
  EXPECT_FALSE(root->isExpanded());
  EXPECT_EQ(correction()->text(), "0,334");
  // Collapsing hides the selected leaf: its root takes the selection, and a
  // click on the empty part writes the root's weight.
  retype("1");
  // This button is outside the tree, so the selection changes without a write, and the marker is
  // still there.
  clickButton(frm_apacheII_correct->sSpeedButton2);
  ASSERT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{node(0)});
  EXPECT_EQ(correction()->text(), "1");
  clickAt(QPoint(300, tree()->visualItemRect(tree()->topLevelItem(1)).bottom() + 40));
  EXPECT_EQ(correction()->text(), "0");
}

TEST_F(ApacheCorrectTest, ClicksOnTheEmptyPartKeepTheSelectionAndWriteItEachTime) {
  openDialog();
  clickNode(27);
  clickButton(frm_apacheII_correct->sSpeedButton2);  // the root takes the selection
  ASSERT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{node(0)});
  const QPoint empty(300, tree()->visualItemRect(tree()->topLevelItem(1)).bottom() + 40);
  for (int i = 0; i < 3; ++i) {
    // The marker is renewed on each pass. Without it the "0" of the first click would hide a
    // second click that wrote nothing.
    retype("1");
    clickAt(empty);
    EXPECT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{node(0)}) << i;
    EXPECT_EQ(correction()->text(), "0") << i;
  }
}

TEST_F(ApacheCorrectTest, CollapsingAGroupByItsBoxMovesTheSelectionToIt) {
  openDialog();
  clickNode(45);  // under "Плановые"
  retype("1");
  QTreeWidgetItem* group = node(37);
  tree()->scrollToItem(group);
  const QRect r = tree()->visualItemRect(group);
  // For a nested node the box lies half an indentation step to the left of the item's own
  // rectangle. The click first folds the group, which moves the selection from leaf 45 to the
  // group, and the weight then written is the group's 0.
  clickAt(QPoint(r.left() - tree()->indentation() / 2, r.center().y()));
  EXPECT_FALSE(group->isExpanded());
  EXPECT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{group});
  EXPECT_EQ(correction()->text(), "0");
}

TEST_F(ApacheCorrectTest, ExpandShowsAllNodesCollapseAndEveryShowingOnlyTheRoots) {
  openDialog();
  EXPECT_EQ(visibleNodes(), 2);
  clickButton(frm_apacheII_correct->sSpeedButton1);
  EXPECT_EQ(visibleNodes(), 83);
  clickButton(frm_apacheII_correct->sSpeedButton2);
  EXPECT_EQ(visibleNodes(), 2);

  clickButton(frm_apacheII_correct->sSpeedButton1);
  clickButton(frm_apacheII_correct->sSpeedButton3);  // "Закрыть" hides
  ASSERT_TRUE(WaitUntil([] { return !frm_apacheII_correct->isVisible(); }));
  // The tree was fully expanded when it was hidden, so the two rows seen now show that opening
  // collapses it.
  openDialog();
  EXPECT_EQ(visibleNodes(), 2);

  clickButton(frm_apacheII_correct->sSpeedButton1);
  // The same object is opened again below, so closing may only hide it and must not delete it.
  frm_apacheII_correct->close();  // the close box hides as well
  ASSERT_TRUE(WaitUntil([] { return !frm_apacheII_correct->isVisible(); }));
  openDialog();
  EXPECT_EQ(visibleNodes(), 2);
}

TEST_F(ApacheCorrectTest, PickedTextLongerThanTheTypedLimitIsKept) {
  enter(kTotal25);
  openDialog();
  clickNode(38);
  EXPECT_EQ(correction()->text(), "-1,684");
  // Here the exponent is 0,133 - 1,684 = -1,551, which gives 17,49%; a text cut to fewer
  // characters would give another risk.
  EXPECT_EQ(text("apacheII_label_res3"), "Риск смерти (скорректированный): 17,49%");
  // Typing can only shorten it.
  correction()->setFocus();
  // Puts the cursor at the end without selecting anything. With text selected, the key would
  // replace it instead of trying to extend it.
  correction()->end(false);
  QTest::keyClick(correction(), Qt::Key_5);
  EXPECT_EQ(correction()->text(), "-1,684");
}

}  // namespace
