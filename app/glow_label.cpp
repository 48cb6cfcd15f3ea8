#include "glow_label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

// Qt's own blur, the one QGraphicsDropShadowEffect uses (exported by
// Qt Widgets; declared in its private qpixmapfilter_p.h).
void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
                  int transposed = 0);

namespace tarvolin {
namespace {

// The drop-shadow effect pads the label by what the offset blur can reach.
constexpr int kPadBefore = static_cast<int>(GlowLabel::kBlurRadius) - 1;  // radius - offset
constexpr int kPadAfter = static_cast<int>(GlowLabel::kBlurRadius) + 1;   // radius + offset
// Beyond this distance from the text the blur leaves nothing visible.
constexpr int kReach = 2 * static_cast<int>(GlowLabel::kBlurRadius);

// The smallest rectangle holding every pixel that is not fully transparent.
QRect opaqueBounds(const QImage& image) {
  const int width = image.width();
  const int height = image.height();
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int first = 0;
    while (first < width && qAlpha(line[first]) == 0) ++first;
    if (first == width) continue;
    int last = width - 1;
    while (qAlpha(line[last]) == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

GlowLabel::GlowLabel(const QString& text, QWidget* parent) : EffectLabel(text, parent) {}

GlowLabel::Key GlowLabel::currentKey() const {
  return {
      text(), size(), font(), palette().color(foregroundRole()), isEnabled(), devicePixelRatioF()};
}

void GlowLabel::makeGlow() {
  const qreal ratio = key_.ratio;
  const QSize padded = size() + QSize(kPadBefore + kPadAfter, kPadBefore + kPadAfter);
  // The plain text, as the label paints it, in the padded frame.
  QImage text(padded * ratio, QImage::Format_ARGB32_Premultiplied);
  text.setDevicePixelRatio(ratio);
  text.fill(Qt::transparent);
  {
    QPainter p(&text);
    p.translate(kPadBefore, kPadBefore);
    p.setFont(font());
    // As QLabel paints a plain text without a frame.
    QRect area = contentsRect();
    area.adjust(margin(), margin(), -margin(), -margin());
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&p, area, align | Qt::TextForceLeftToRight, palette(), isEnabled(),
                          QLabel::text(), foregroundRole());
  }

  // Only the part around the text is blurred: the rest stays empty.
  QRect area = opaqueBounds(text);
  glow_ = QImage();
  if (area.isEmpty()) return;
  const int reach = static_cast<int>(std::ceil(kReach * ratio));
  area = area.adjusted(-reach, -reach, reach, reach).intersected(text.rect());

  QImage shifted(area.size(), QImage::Format_ARGB32_Premultiplied);
  shifted.setDevicePixelRatio(ratio);
  shifted.fill(Qt::transparent);
  {
    QPainter p(&shifted);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage part = text.copy(area);
    p.drawImage(QPointF(kOffset), part);
  }
  QImage blurred(area.size(), QImage::Format_ARGB32_Premultiplied);
  blurred.setDevicePixelRatio(ratio);
  blurred.fill(Qt::transparent);
  {
    QPainter p(&blurred);
    qt_blurImage(&p, shifted, kBlurRadius, false, true);
  }
  {
    QPainter p(&blurred);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRectF(QPointF(), QSizeF(area.size()) / ratio), kGlowColor);
  }
  glow_ = blurred;
  glowOrigin_ = area.topLeft() - QPoint(kPadBefore, kPadBefore) * ratio;
}

void GlowLabel::paintEvent(QPaintEvent* event) {
  const Key key = currentKey();
  if (!(key == key_)) {  // the first paint too: no label has an invalid size
    key_ = key;
    makeGlow();
  }
  if (!glow_.isNull()) {
    QPainter p(this);
    p.drawImage(QPointF(glowOrigin_) / key_.ratio, glow_);
  }
  QLabel::paintEvent(event);
}

}  // namespace tarvolin
