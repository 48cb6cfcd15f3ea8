#pragma once
// An icon drawn from one SVG file, parsed once when it is first drawn and
// kept: Qt's own SVG icon engine parses the file when the icon is made (to
// check it) and again for every size and mode it renders. Draws as that
// engine does: the picture scaled into the size, keeping its proportions,
// and for the other modes the style's generated pixmap of it.

#include <QHash>
#include <QIconEngine>
#include <QPixmap>
#include <QString>
#include <memory>

class QSvgRenderer;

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
  struct Shared {
    QString path;
    std::unique_ptr<QSvgRenderer> renderer;  // made on the first render
    QHash<QString, QPixmap> pixmaps;         // by size and mode
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace tarvolin
