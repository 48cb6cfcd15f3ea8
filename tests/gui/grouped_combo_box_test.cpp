// The grouped drop-down list: per-item icon and indent, headings that can be
// selected, and the indent drawn in the popup and in the closed box.
#include "grouped_combo_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tarvolin {
namespace {

// The fill matters: a new QPixmap holds uninitialised pixels.
QIcon squareIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::darkBlue);
  return QIcon(pixmap);
}

// Leftmost column where `image` differs from `background`, or -1.
int firstDifferentColumn(const QImage& image, const QImage& background) {
  // Scanning column by column makes the first hit the leftmost one. Both images must have the same
  // size, as one pair of coordinates reads both.
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) != background.pixel(x, y)) return x;
    }
  }
  return -1;
}

// Builds a fresh box for each test: an unindented plain item, then two headings with icons, at 1
// and 4, followed by their values at indent 1. Tests that append items get indexes 6 and 7.
class GroupedComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box_ = std::make_unique<GroupedComboBox>();
    box_->addGroupedItem("нет оценки");
    box_->addGroupedItem("FiO2 < 50% [PaO2]", squareIcon(), 0);
    box_->addGroupedItem("более 70 mmHg", QIcon(), 1);
    box_->addGroupedItem("61 - 70 mmHg", QIcon(), 1);
    box_->addGroupedItem("FiO2 >= 50% [A-aDO2]", squareIcon(), 0);
    box_->addGroupedItem("более 500", QIcon(), 1);
    box_->resize(240, box_->sizeHint().height());
    box_->show();
  }

  // Leaves `index` selected. The white fill gives pixels the box does not paint the same value in
  // every render, so two results can be compared.
  QImage renderBox(int index) {
    box_->setCurrentIndex(index);
    QImage image(box_->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    box_->render(&image);
    return image;
  }

  std::unique_ptr<GroupedComboBox> box_;
};

TEST_F(GroupedComboBoxTest, EachItemKeepsItsIconAndIndent) {
  // The first row also covers the defaults: item 0 was added with its text alone.
  const struct {
    int indent;
    bool icon;
  } expected[] = {{0, false}, {0, true}, {1, false}, {1, false}, {0, true}, {1, false}};
  ASSERT_EQ(box_->count(), 6);
  for (int i = 0; i < box_->count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(box_->itemIndent(i), expected[i].indent);
    EXPECT_EQ(!box_->itemIcon(i).isNull(), expected[i].icon);
  }
  EXPECT_EQ(box_->itemText(1), "FiO2 < 50% [PaO2]");
  EXPECT_FALSE(box_->isEditable());
}

TEST_F(GroupedComboBoxTest, SelectingAHeadingFiresTheChangeEvent) {
  // The spy starts after the box is filled, so selections made while adding items are not counted.
  // The three changes are to 4, back to 0, then to 1 by key.
  QSignalSpy changed(box_.get(), &QComboBox::currentIndexChanged);
  box_->setCurrentIndex(4);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 4);
  box_->setCurrentIndex(0);
  QTest::keyClick(box_.get(), Qt::Key_Down);  // the user steps onto the first heading
  EXPECT_EQ(box_->currentIndex(), 1);
  EXPECT_EQ(changed.count(), 3);
  EXPECT_EQ(changed.at(2).at(0).toInt(), 1);
}

TEST_F(GroupedComboBoxTest, PopupDelegateShiftsAnItemByItsIndent) {
  box_->preparePopup();  // the popup as opening the list builds it
  auto* delegate = qobject_cast<GroupedItemDelegate*>(box_->itemDelegate());
  ASSERT_NE(delegate, nullptr);
  // Same text as item 2 but without the indent, so any difference in width or position comes from
  // the indent alone. The empty item after it supplies the background.
  box_->addGroupedItem("более 70 mmHg", QIcon(), 0);
  box_->addGroupedItem("", QIcon(), 0);
  const QModelIndex indented = box_->model()->index(2, 0);
  const QModelIndex flat = box_->model()->index(6, 0);
  const QModelIndex empty = box_->model()->index(7, 0);

  QStyleOptionViewItem option;
  option.initFrom(box_.get());
  option.rect = QRect(0, 0, 240, 20);
  EXPECT_EQ(delegate->sizeHint(option, indented).width() - delegate->sizeHint(option, flat).width(),
            GroupedItemDelegate::kIndentStep);

  // Every call shares one option and image size, leaving the item as the only variable.
  auto paint = [&](const QModelIndex& index) {
    QImage image(240, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate->paint(&painter, option, index);
    return image;
  };
  const QImage background = paint(empty);
  const int flatLeft = firstDifferentColumn(paint(flat), background);
  // Without this check, -1 for an item that painted nothing would enter the subtraction as if it
  // were a column.
  ASSERT_GE(flatLeft, 0);
  // Subtracting cancels the margin both items share: if the flat text starts at column 4, the
  // indented one must start at 4 + kIndentStep.
  EXPECT_EQ(firstDifferentColumn(paint(indented), background) - flatLeft,
            GroupedItemDelegate::kIndentStep);
}

TEST_F(GroupedComboBoxTest, ClosedBoxDrawsTheCurrentItemWithItsIndent) {
  box_->addGroupedItem("более 70 mmHg", QIcon(), 0);
  box_->addGroupedItem("", QIcon(), 0);
  // The box with the empty item selected still draws its frame and arrow, so comparing against it
  // leaves only the current item's content.
  const QImage background = renderBox(7);
  const int flatLeft = firstDifferentColumn(renderBox(6), background);
  ASSERT_GE(flatLeft, 0);
  EXPECT_EQ(firstDifferentColumn(renderBox(2), background) - flatLeft,
            GroupedItemDelegate::kIndentStep);
  EXPECT_NE(renderBox(1), renderBox(7));  // a heading shows its icon and text
}

}  // namespace
}  // namespace tarvolin
