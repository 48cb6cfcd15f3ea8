#include "select_list.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cmath>

namespace tarvolin {

SelectList::SelectList(QWidget* parent) : QComboBox(parent) {}

void SelectList::setContentsLengthWithIcon(int length) {
  withIcon_ = true;
  setMinimumContentsLength(length);
  if (prepared_) setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
  updateGeometry();
}

void SelectList::setPopupFitsItems(int margin) {
  popupMargin_ = margin;
  if (prepared_) {
    prepared_ = false;
    preparePopup();
  }
}

bool SelectList::withIconPolicyPending() const {
  // Until the popup exists the policy is Qt's default; when something else
  // set a policy of its own meanwhile, QComboBox computes the size itself.
  return withIcon_ && !prepared_ && sizeAdjustPolicy() == AdjustToContentsOnFirstShow;
}

QSize SelectList::withIconSizeHint() const {
  // What QComboBox computes for AdjustToMinimumContentsLengthWithIcon: the
  // length in 'X' plus an icon and its gap, the height of a line or of the
  // icon, then the style's frame and arrow around it.
  const QFontMetrics fm = fontMetrics();
  const QSize icon = iconSize();
  QSize sh;  // invalid, -1 wide, as QComboBox starts
  if (minimumContentsLength() > 0) {
    const qint64 width =
        qint64{minimumContentsLength()} * fm.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4;
    if (width <= QWIDGETSIZE_MAX) sh.setWidth(static_cast<int>(width));
  }
  sh.setHeight(std::max(static_cast<int>(std::ceil(QFontMetricsF(fm).height())), 14) + 2);
  sh.setHeight(std::max(sh.height(), icon.height() + 2));
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, sh, this);
}

QSize SelectList::sizeHint() const {
  return withIconPolicyPending() ? withIconSizeHint() : QComboBox::sizeHint();
}

QSize SelectList::minimumSizeHint() const {
  return withIconPolicyPending() ? withIconSizeHint() : QComboBox::minimumSizeHint();
}

void SelectList::preparePopup() {
  if (prepared_) return;
  prepared_ = true;
  if (withIcon_ && sizeAdjustPolicy() == AdjustToContentsOnFirstShow)
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
  if (popupMargin_ >= 0) {
    QAbstractItemView* v = view();
    v->setTextElideMode(Qt::ElideNone);
    v->setMinimumWidth(v->sizeHintForColumn(0) + popupMargin_);
  }
}

void SelectList::showPopup() {
  preparePopup();
  QComboBox::showPopup();
}

}  // namespace tarvolin
