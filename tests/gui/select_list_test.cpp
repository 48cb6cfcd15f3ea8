// The select-only list that builds its popup when it first opens: until then
// it sizes itself exactly as QComboBox does with the same settings.
#include "select_list.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFrame>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "grouped_combo_box.h"

namespace tarvolin {
namespace {

struct Case {
  // The same number goes to the tested list and to both reference boxes as their minimum contents
  // length.
  int length;
  bool grouped;
  const char* styleSheet;
};

class SelectListTest : public ::testing::TestWithParam<Case> {};

// Two plain QComboBox objects give the expected sizes: one for the closed list, one for its
// contents size. The checks that no popup exists have to run before showPopup(), which builds it.
TEST_P(SelectListTest, SizesAsQComboBoxWouldAndBuildsThePopupOnlyWhenOpened) {
  const Case c = GetParam();
  QWidget window;
  window.setStyleSheet(QString::fromLatin1(c.styleSheet));
  std::unique_ptr<SelectList> list(c.grouped ? new GroupedComboBox(&window)
                                             : new SelectList(&window));
  // A child of the same window, so the style sheet under test applies to it as well.
  QComboBox reference(&window);
  const QString items[] = {"нет данных", "более 70 mmHg, очень длинный пункт списка", "61 - 70"};
  // The grouped list's heading has an icon, as the scale pages' headings do.
  QPixmap square(16, 16);
  square.fill(Qt::darkBlue);
  auto iconOf = [&](int i) { return c.grouped && i == 0 ? QIcon(square) : QIcon(); };
  for (int i = 0; i < 3; ++i) {
    if (auto* g = qobject_cast<GroupedComboBox*>(list.get()))
      g->addGroupedItem(items[i], iconOf(i), i == 0 ? 0 : 1);
    else
      list->addItem(items[i]);
    // The reference gets the same texts and icons, since both count towards a size hint.
    reference.addItem(iconOf(i), items[i]);
  }
  list->setContentsLengthWithIcon(c.length);
  list->setPopupFitsItems(24);
  reference.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  reference.setMinimumContentsLength(c.length);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // A grouped list must be wider than the reference by one indent step and keep the same height.
  const int indent = c.grouped ? GroupedItemDelegate::kIndentStep : 0;
  EXPECT_EQ(list->sizeHint(), reference.sizeHint() + QSize(indent, 0));
  EXPECT_EQ(list->minimumSizeHint(), reference.minimumSizeHint() + QSize(indent, 0));
  // The popup of a QComboBox is a QFrame child, so finding none shows that asking for the sizes
  // above did not create it.
  EXPECT_TRUE(list->findChildren<QFrame*>().isEmpty()) << "popup built before it opened";

  QComboBox contents(&window);
  for (int i = 0; i < 3; ++i) contents.addItem(iconOf(i), items[i]);
  contents.setMinimumContentsLength(c.length);
  contents.setSizeAdjustPolicy(QComboBox::AdjustToContents);
  EXPECT_EQ(list->contentsSizeHint(), contents.sizeHint() + QSize(indent, 0));
  EXPECT_TRUE(list->findChildren<QFrame*>().isEmpty()) << "popup built for the contents size";

  // Taken before the popup opens, to compare with the size afterwards.
  const QSize closed = list->sizeHint();
  list->showPopup();
  QAbstractItemView* view = list->view();
  EXPECT_EQ(view->textElideMode(), Qt::ElideNone);
  // 24 is the margin given to setPopupFitsItems() above.
  EXPECT_EQ(view->minimumWidth(), view->sizeHintForColumn(0) + 24);
  EXPECT_EQ(list->sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
  EXPECT_EQ(list->sizeHint(), closed);  // opening does not resize the closed list
  if (auto* g = qobject_cast<GroupedComboBox*>(list.get())) {
    EXPECT_EQ(g->itemDelegate(), g->groupedDelegate());
  }
  list->hidePopup();
}

// The last two cases repeat the comparison with padding and a minimum height from a style sheet,
// one plain and one grouped.
INSTANTIATE_TEST_SUITE_P(
    Settings, SelectListTest,
    ::testing::Values(Case{8, false, ""}, Case{30, false, ""}, Case{0, false, ""},
                      Case{8, true, ""},
                      Case{30, false, "QComboBox { padding: 1px 18px 1px 4px; min-height: 20px; }"},
                      Case{12, true,
                           "QComboBox { padding: 1px 18px 1px 4px; min-height: 20px; }"}));

}  // namespace
}  // namespace tarvolin
