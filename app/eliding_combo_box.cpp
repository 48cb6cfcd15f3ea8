#include "eliding_combo_box.h"

#include <QRegularExpression>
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

qsizetype ElidingComboBox::RangeStartLength(const QString& answer) {
  static const QRegularExpression range(
      QStringLiteral("^(?:(?:более|менее)(?: или рав(?:ен|на|но|ны))?|от)? ?\\d+(?:[ ,.]\\d+)*"));
  const QRegularExpressionMatch m = range.match(answer);
  return m.hasMatch() ? m.capturedLength() : 0;
}

int ElidingComboBox::keptStartWidth() const {
  const QFontMetrics fm = fontMetrics();
  int need = 0;
  for (int i = 0; i < count(); ++i) {
    const QString text = itemText(i);
    qsizetype keep = RangeStartLength(text);
    for (int j = 0; j < count(); ++j) {
      if (j == i) continue;
      const QString other = itemText(j);
      qsizetype common = 0;
      while (common < text.size() && common < other.size() && text[common] == other[common])
        ++common;
      keep = std::max(keep, common + 1);
    }
    if (keep >= text.size()) {
      need = std::max(need, fm.horizontalAdvance(text));
      continue;
    }
    // The room at which the box's own elision keeps that start (a font
    // engine may round the two measures apart by a pixel).
    const QString start = text.left(keep);
    const int whole = fm.horizontalAdvance(text);
    int room = fm.horizontalAdvance(start + QChar(0x2026));
    while (room < whole && !fm.elidedText(text, Qt::ElideRight, room).startsWith(start)) ++room;
    need = std::max(need, room);
  }
  return need;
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
