#include "window_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace tarvolin {

const QIcon& WindowIcon() {
  static const QIcon icon = [] {
    QIcon i;
    for (const int size : kWindowIconSizes) {
      // Stored uncompressed: the image reads the pixels where they lie.
      const QResource data(QStringLiteral(":/window_icon/app_icon_%1.rgba").arg(size));
      if (data.compressionAlgorithm() != QResource::NoCompression ||
          data.size() != qint64(size) * size * 4)
        continue;
      const QImage image(data.data(), size, size, size * 4, QImage::Format_RGBA8888_Premultiplied);
      i.addPixmap(QPixmap::fromImage(image));
    }
    return i;
  }();
  return icon;
}

}  // namespace tarvolin
