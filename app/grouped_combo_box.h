#pragma once
// A select-only drop-down list whose items carry an optional icon and an
// indent level, so that value items stand indented under their heading.
// Headings are ordinary items: selecting one fires currentIndexChanged. The
// closed box elides as every scale list does.

#include <QIcon>
#include <QStyledItemDelegate>

#include "eliding_combo_box.h"

namespace tarvolin {

// Draws an item of the open list shifted right by its indent level.
class GroupedItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  static constexpr int kIndentRole = Qt::UserRole + 1;
  static constexpr int kIndentStep = 16;  // pixels per level

  using QStyledItemDelegate::QStyledItemDelegate;

  static int indentOf(const QModelIndex& index);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class GroupedComboBox : public ElidingComboBox {
  Q_OBJECT

 public:
  explicit GroupedComboBox(QWidget* parent = nullptr);

  void addGroupedItem(const QString& text, const QIcon& icon = QIcon(), int indent = 0);
  int itemIndent(int index) const;

  // The delegate of the popup, which gets it when
  // it is built (asking for itemDelegate() builds it).
  GroupedItemDelegate* groupedDelegate() const { return delegate_; }

  QSize contentsSizeHint() const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  int currentIndent() const override;
  void popupCreated(QAbstractItemView* view) override;

 private:
  int maxIndentWidth() const;
  GroupedItemDelegate* delegate_;
};

}  // namespace tarvolin
