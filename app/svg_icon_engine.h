#pragma once
// An icon drawn from one SVG file of the program's resources, parsed only to
// render a size and mode not drawn before (kept in the pixmap cache): Qt's
// own SVG icon engine parses the file once more when the icon is made, to
// check it. Draws as that engine does: the picture scaled into the size,
// keeping its proportions, and for the other modes the style's generated
// pixmap of it. The first frame's pictures come from pixels made beforehand
// (icon_pixels.h).

#include <QIconEngine>
#include <QPixmap>
#include <QString>

namespace tarvolin {

class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(const QString& path);

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override;
  QString key() const override;

 private:
  QString path_;
};

}  // namespace tarvolin
