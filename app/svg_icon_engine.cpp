/*
 * Every picture comes from pixmap(), which paint() and actualSize() also call: it tries the pixmap
 * cache, then the image made beforehand, and only then renders the SVG. The style turns that base
 * picture into the one for another mode, and the result is cached under a key holding path, size
 * and mode. A picture that cannot be made is returned null and not cached.
 */
#include "svg_icon_engine.h"

#include "icon_pixels.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace tarvolin {

SvgIconEngine::SvgIconEngine(const QString& path) : path_(path) {}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
  const QString key = QStringLiteral("tarvolin_svg:%1:%2x%3:%4")
                          .arg(path_)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(mode);
  QPixmap pm;
  if (QPixmapCache::find(key, &pm)) return pm;
  // The first frame's pictures were rendered beforehand.
  const QImage made = PrerenderedIconImage(path_, size);
  pm = made.isNull() ? RenderSvg(path_, size) : QPixmap::fromImage(made);
  if (pm.isNull()) return pm;
  // The style belongs to QApplication; without one, other modes keep the normal picture.
  if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QStyleOption opt(0);
    opt.palette = QGuiApplication::palette();
    const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
    if (!generated.isNull()) pm = generated;
  }
  QPixmapCache::insert(key, pm);
  return pm;
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state) {
  QSize size = rect.size();
  // Asks for device pixels: a 16x16 rectangle at ratio 2 gets a 32x32 picture.
  if (painter->device()) size *= painter->device()->devicePixelRatio();
  painter->drawPixmap(rect, pixmap(size, mode, state));
}

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  const QPixmap pm = pixmap(size, mode, state);
  return pm.isNull() ? QSize() : pm.size();
}

QIconEngine* SvgIconEngine::clone() const { return new SvgIconEngine(*this); }

QString SvgIconEngine::key() const { return QStringLiteral("svg"); }

}  // namespace tarvolin
