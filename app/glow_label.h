#pragma once
// A label whose text has the soft light glow of the skin's headings: the
// text's shape blurred and filled with the glow colour, one pixel down and
// right, under the text. It paints the glow itself from an image made once
// per text, font, colour and size, instead of a QGraphicsDropShadowEffect
// that renders and blurs the whole label on every paint. For plain,
// unframed, single-line texts (the skin's large headings).

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPoint>

#include "skin_kinds.h"

namespace tarvolin {

class GlowLabel : public EffectLabel {
  Q_OBJECT

 public:
  explicit GlowLabel(const QString& text, QWidget* parent = nullptr);

  static constexpr qreal kBlurRadius = 6;
  static constexpr QPoint kOffset{1, 1};
  static inline const QColor kGlowColor{255, 255, 255, 230};

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Key {
    QString text;
    QSize size;
    QFont font;
    QColor color;
    bool enabled = true;
    qreal ratio = 1;
    bool operator==(const Key&) const = default;
  };
  Key currentKey() const;
  void makeGlow();

  Key key_;
  QImage glow_;        // the blurred, coloured shape; may be null (no text)
  QPoint glowOrigin_;  // where glow_ stands in the label, in pixels
};

}  // namespace tarvolin
