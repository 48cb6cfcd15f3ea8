// Writes the main window's icon images (resources/window_icon/app_icon_<size>.rgba:
// the bare pixels, premultiplied RGBA, row by row) from the SVG application
// icon, rendered as the SVG icon engine renders them, at the sizes the X11
// window icon is made of. The window then shows the same picture without
// parsing and rendering the SVG, or decoding an image file, while it is
// first shown.
//   tarvolin_window_icon_images resources/icons/app_icon.svg resources/window_icon/app_icon
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

#include "window_icon.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ICON.svg OUT_PREFIX\n", argv[0]);
    return 2;
  }
  const QIcon svg(QString::fromLocal8Bit(argv[1]));
  for (const int size : tarvolin::kWindowIconSizes) {
    const QString out = QStringLiteral("%1_%2.rgba").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    const QImage image =
        svg.pixmap(size, size).toImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile file(out);
    if (image.size() != QSize(size, size) || !file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
            image.sizeInBytes()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
