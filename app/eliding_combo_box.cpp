#include "eliding_combo_box.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace tarvolin {
namespace {
// Room the styles leave between an item's icon and its text (the style
// sheet's default; the common style uses 4).
constexpr int kIconSpacing = 6;
// The text stays one pixel clear of the drop-down button.
constexpr int kTextMargin = 1;
// The open list's frame and a vertical scroll bar beside the widest item.
constexpr int kPopupExtra = 24;
}  // namespace

ElidingComboBox::ElidingComboBox(QWidget* parent) : SelectList(parent) {
  setEditable(false);
  // The open list shows every item whole, at least as wide as the widest.
  setPopupFitsItems(kPopupExtra);
}

int ElidingComboBox::textRoom() const {
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  int room = field.width() - currentIndent() - kTextMargin;
  if (!opt.currentIcon.isNull()) room -= opt.iconSize.width() + kIconSpacing;
  return std::max(room, 0);
}

QString ElidingComboBox::shownText() const {
  return fontMetrics().elidedText(currentText(), Qt::ElideRight, textRoom());
}

void ElidingComboBox::paintEvent(QPaintEvent* event) {
  Q_UNUSED(event);
  QStylePainter painter(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  painter.drawComplexControl(QStyle::CC_ComboBox, opt);
  opt.currentText = shownText();
  // The label keeps the item's indent; the elided text leaves room for it.
  painter.translate(currentIndent(), 0);
  painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

}  // namespace tarvolin
