/*
 * Gets a picture from raw pixels embedded in the program or by drawing its SVG.
 * PrerenderedIconImage() checks path and size against the table before StoredPixels() wraps the
 * resource; a null image means there are no usable pixels.
 */
#include "icon_pixels.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

namespace tarvolin {

QImage PrerenderedIconImage(const QString& svgPath, const QSize& size) {
  static const QString prefix = QStringLiteral(":/icons/");
  static const QString suffix = QStringLiteral(".svg");
  if (size.width() != size.height() || !svgPath.startsWith(prefix) || !svgPath.endsWith(suffix))
    return {};
  // ":/icons/exit.svg" has 16 characters; less 8 and 4, the 4 of "exit" remain.
  const QString name = svgPath.mid(prefix.size(), svgPath.size() - prefix.size() - suffix.size());
  bool made = false;
  for (const PrerenderedIcon& icon : kPrerenderedIcons)
    made = made || (icon.size == size.width() && name == QLatin1String(icon.name));
  if (!made) return {};
  return StoredPixels(QStringLiteral(":/icon_pixels/%1_%2.rgba").arg(name).arg(size.width()),
                      size.width());
}

QImage StoredPixels(const QString& resource, int side) {
  const QResource data(resource);
  // QImage does not check the buffer's length, so it must match exactly: 32 * 32 * 4 = 4096 bytes
  // for side 32.
  if (!data.isValid() || data.compressionAlgorithm() != QResource::NoCompression ||
      data.size() != qint64(side) * side * 4)
    return {};
  // The image reads the pixels where they lie in the program.
  return QImage(data.data(), side, side, side * 4, QImage::Format_RGBA8888_Premultiplied);
}

QPixmap RenderSvg(const QString& path, const QSize& size) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  QSize actual = renderer.defaultSize();
  // A 48 x 24 picture asked for at 32 x 32 becomes 32 x 16.
  if (!actual.isNull()) actual.scale(size, Qt::KeepAspectRatio);
  if (actual.isEmpty()) return {};
  QPixmap pm(actual);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  renderer.render(&p);
  return pm;
}

}  // namespace tarvolin
