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

QSize SelectList::finishSizeHint(int textWidth, bool hasIcon) const {
  const QFontMetrics fm = fontMetrics();
  const QSize icon = iconSize();
  QSize sh(textWidth, std::max(static_cast<int>(std::ceil(QFontMetricsF(fm).height())), 14) + 2);
  if (hasIcon) sh.setHeight(std::max(sh.height(), icon.height() + 2));
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, sh, this);
}

// The width of `length` characters 'X', and an icon with its gap when the
// list shows icons; -1 (QComboBox's invalid start) when there is no length.
static int lengthWidth(const QFontMetrics& fm, int length, bool hasIcon, int iconWidth) {
  if (length <= 0) return -1;
  const qint64 width =
      qint64{length} * fm.horizontalAdvance(QLatin1Char('X')) + (hasIcon ? iconWidth + 4 : 0);
  return width <= QWIDGETSIZE_MAX ? static_cast<int>(width) : -1;
}

QSize SelectList::withIconSizeHint() const {
  // What QComboBox computes for AdjustToMinimumContentsLengthWithIcon: the
  // length in 'X' plus an icon and its gap, whatever the items.
  return finishSizeHint(
      lengthWidth(fontMetrics(), minimumContentsLength(), true, iconSize().width()), true);
}

QSize SelectList::contentsSizeHint() const {
  // What QComboBox computes for AdjustToContents: every item's text, with an
  // icon and its gap where it has one, and at least the contents length.
  const QFontMetrics fm = fontMetrics();
  const int iconWidth = iconSize().width();
  bool hasIcon = false;
  int width = count() == 0 ? 7 * fm.horizontalAdvance(QLatin1Char('x')) : -1;
  for (int i = 0; i < count(); ++i) {
    const int text = fm.boundingRect(itemText(i)).width();
    if (!itemIcon(i).isNull()) {
      hasIcon = true;
      width = std::max(width, text + iconWidth + 4);
    } else {
      width = std::max(width, text);
    }
  }
  width = std::max(width, lengthWidth(fm, minimumContentsLength(), hasIcon, iconWidth));
  return finishSizeHint(width, hasIcon);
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
  popupCreated(view());
  if (popupMargin_ >= 0) {
    QAbstractItemView* v = view();
    v->setTextElideMode(Qt::ElideNone);
    v->setMinimumWidth(v->sizeHintForColumn(0) + popupMargin_);
  }
}

void SelectList::popupCreated(QAbstractItemView*) {}

void SelectList::showPopup() {
  preparePopup();
  QComboBox::showPopup();
}

}  // namespace tarvolin
