#include "frame_button.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

namespace tarvolin {

FrameButton::FrameButton(QWidget* parent) : FlatButton(parent) {
  setIconSize(QSize(kPictureSize, kPictureSize));
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setAutoRaise(true);
}

QSize FrameButton::sizeHint() const {
  const int caption = fontMetrics().horizontalAdvance(text());
  return {kMargin + kPictureSize + kGap + caption + kCaptionEnd,
          std::max(QToolButton::sizeHint().height(), kPictureSize + 2)};
}

void FrameButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionToolButton opt;
  initStyleOption(&opt);
  // The style draws the flat panel (hover, pressed) only; picture and
  // caption are placed here.
  const QIcon picture = opt.icon;
  opt.icon = QIcon();
  opt.text.clear();
  p.drawComplexControl(QStyle::CC_ToolButton, opt);

  const QRect pictureRect(kMargin, (height() - kPictureSize) / 2, kPictureSize, kPictureSize);
  picture.paint(&p, pictureRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  const int captionLeft = pictureRect.right() + 1 + kGap;
  const QRect captionRect(captionLeft, 0, std::max(width() - captionLeft, 0), height());
  p.drawItemText(captionRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(),
                 isEnabled(), text(), QPalette::ButtonText);
}

}  // namespace tarvolin
