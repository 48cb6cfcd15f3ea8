#include "grouped_combo_box.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace tarvolin {

int GroupedItemDelegate::indentOf(const QModelIndex& index) {
  return std::max(0, index.data(kIndentRole).toInt());
}

void GroupedItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  opt.rect.setLeft(std::min(opt.rect.right(), opt.rect.left() + indentOf(index) * kIndentStep));
  QStyledItemDelegate::paint(painter, opt, index);
}

QSize GroupedItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  return QStyledItemDelegate::sizeHint(option, index) + QSize(indentOf(index) * kIndentStep, 0);
}

GroupedComboBox::GroupedComboBox(QWidget* parent)
    : SelectList(parent), delegate_(new GroupedItemDelegate(this)) {
  setEditable(false);
}

void GroupedComboBox::popupCreated(QAbstractItemView*) { setItemDelegate(delegate_); }

void GroupedComboBox::addGroupedItem(const QString& text, const QIcon& icon, int indent) {
  addItem(icon, text);
  setItemData(count() - 1, std::max(0, indent), GroupedItemDelegate::kIndentRole);
}

int GroupedComboBox::itemIndent(int index) const {
  return std::max(0, itemData(index, GroupedItemDelegate::kIndentRole).toInt());
}

QSize GroupedComboBox::contentsSizeHint() const {
  return SelectList::contentsSizeHint() + QSize(maxIndentWidth(), 0);
}

QSize GroupedComboBox::sizeHint() const {
  return SelectList::sizeHint() + QSize(maxIndentWidth(), 0);
}

QSize GroupedComboBox::minimumSizeHint() const {
  return SelectList::minimumSizeHint() + QSize(maxIndentWidth(), 0);
}

int GroupedComboBox::maxIndentWidth() const {
  int indent = 0;
  for (int i = 0; i < count(); ++i) indent = std::max(indent, itemIndent(i));
  return indent * GroupedItemDelegate::kIndentStep;
}

void GroupedComboBox::paintEvent(QPaintEvent* event) {
  Q_UNUSED(event);
  QStylePainter painter(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  // The frame and arrow come from the style; the current item is drawn by the
  // delegate so that it keeps its indent.
  opt.currentText.clear();
  opt.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, opt);
  painter.drawControl(QStyle::CE_ComboBoxLabel, opt);

  const QModelIndex current = model()->index(currentIndex(), modelColumn(), rootModelIndex());
  if (!current.isValid()) return;
  QStyleOptionViewItem item;
  item.initFrom(this);
  item.rect =
      style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  item.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Selected);
  item.decorationSize = iconSize();
  item.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  item.palette.setColor(QPalette::Text, palette().color(QPalette::ButtonText));
  delegate_->paint(&painter, item, current);
}

}  // namespace tarvolin
