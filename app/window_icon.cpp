/*
 * Assembles the icon on the first call and returns the same object afterwards.
 */
#include "window_icon.h"

#include <QImage>
#include <QPixmap>

#include "icon_pixels.h"

namespace tarvolin {

const QIcon& WindowIcon() {
  static const QIcon icon = [] {
    QIcon i;
    for (const int size : kWindowIconSizes) {
      const QImage image =
          StoredPixels(QStringLiteral(":/window_icon/app_icon_%1.rgba").arg(size), size);
      // A size without a usable image is skipped, leaving the icon with the others.
      if (!image.isNull()) i.addPixmap(QPixmap::fromImage(image));
    }
    return i;
  }();
  return icon;
}

}  // namespace tarvolin
