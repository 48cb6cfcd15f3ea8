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
  // What paintEvent draws at the button's width: a caption set closer to fit
  // needs only its closer width.
  const int caption =
      QFontMetrics(CaptionFont(width() - kCaptionLeft - kCaptionEnd)).horizontalAdvance(text());
  return {kCaptionLeft + caption + kCaptionEnd,
          std::max(QToolButton::sizeHint().height(), kPictureSize + 2)};
}

QFont FrameButton::CaptionFont(int room) const {
  // Where a font engine sets the caption wider than the bar has room for
  // (Windows' GDI hinting of Tahoma widens "Кислотно-основной баланс" by a
  // few pixels), its letters stand a little closer instead of being cut.
  QFont f = font();
  const int chars = static_cast<int>(text().size());
  for (int tenths = 1; chars > 1 && tenths <= 10; ++tenths) {
    if (QFontMetrics(f).horizontalAdvance(text()) <= room) break;
    f.setLetterSpacing(QFont::AbsoluteSpacing, -0.1 * tenths);
  }
  return f;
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
  const QRect captionRect(kCaptionLeft, 0, std::max(width() - kCaptionLeft, 0), height());
  p.setFont(CaptionFont(captionRect.width() - kCaptionEnd));
  p.drawItemText(captionRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(),
                 isEnabled(), text(), QPalette::ButtonText);
}

}  // namespace tarvolin
