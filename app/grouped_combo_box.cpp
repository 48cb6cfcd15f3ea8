/*
 * Shifts items right by a level stored in the item data under kIndentRole. addGroupedItem() writes
 * the level, the delegate reads it to draw and measure the open list, and the box's size hints
 * grow by the deepest level, so that the most indented item has room too.
 */
#include "grouped_combo_box.h"

#include <QAbstractItemView>
#include <algorithm>

namespace tarvolin {

int GroupedItemDelegate::indentOf(const QModelIndex& index) {
  // An item without this role yields an invalid variant, which toInt() reads as 0: no indent.
  return std::max(0, index.data(kIndentRole).toInt());
}

void GroupedItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  // Level 2 moves the left edge by 32 pixels, but in a narrow row it stops at the right edge.
  opt.rect.setLeft(std::min(opt.rect.right(), opt.rect.left() + indentOf(index) * kIndentStep));
  QStyledItemDelegate::paint(painter, opt, index);
}

QSize GroupedItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  return QStyledItemDelegate::sizeHint(option, index) + QSize(indentOf(index) * kIndentStep, 0);
}

GroupedComboBox::GroupedComboBox(QWidget* parent)
    : ElidingComboBox(parent), delegate_(new GroupedItemDelegate(this)) {}

void GroupedComboBox::popupCreated(QAbstractItemView*) { setItemDelegate(delegate_); }

void GroupedComboBox::addGroupedItem(const QString& text, const QIcon& icon, int indent) {
  addItem(icon, text);
  setItemData(count() - 1, std::max(0, indent), GroupedItemDelegate::kIndentRole);
}

int GroupedComboBox::itemIndent(int index) const {
  return std::max(0, itemData(index, GroupedItemDelegate::kIndentRole).toInt());
}

QSize GroupedComboBox::contentsSizeHint() const {
  return ElidingComboBox::contentsSizeHint() + QSize(maxIndentWidth(), 0);
}

QSize GroupedComboBox::sizeHint() const {
  return ElidingComboBox::sizeHint() + QSize(maxIndentWidth(), 0);
}

QSize GroupedComboBox::minimumSizeHint() const {
  return ElidingComboBox::minimumSizeHint() + QSize(maxIndentWidth(), 0);
}

int GroupedComboBox::maxIndentWidth() const {
  int indent = 0;
  for (int i = 0; i < count(); ++i) indent = std::max(indent, itemIndent(i));
  return indent * GroupedItemDelegate::kIndentStep;
}

// In pixels, unlike itemIndent(), which gives levels; 0 when nothing is selected.
int GroupedComboBox::currentIndent() const {
  return currentIndex() < 0 ? 0 : itemIndent(currentIndex()) * GroupedItemDelegate::kIndentStep;
}

}  // namespace tarvolin
