// Writes the pictures the program shows before it has parsed any SVG, as bare
// pixels (premultiplied RGBA, row by row):
//  - the main window's icon images (window_icon/app_icon_<size>.rgba) from the
//    SVG application icon, rendered as Qt's icon renders it, at the sizes the
//    X11 window icon is made of;
//  - the first frame's pictures (icon_pixels/<name>_<size>.rgba), rendered as
//    the program's SVG icon engine renders them.
// The window then shows them without parsing and rendering the SVGs, or
// decoding an image file, while it is first shown.
//   tarvolin_window_icon_images resources/icons resources
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

#include "pictures.h"

namespace {

bool write(const QImage& picture, const QSize& size, const QString& out) {
  const QImage image = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  QFile file(out);
  if (image.size() != size || !file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
          image.sizeInBytes()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ICONS_DIR RESOURCES_DIR\n", argv[0]);
    return 2;
  }
  const QString icons = QString::fromLocal8Bit(argv[1]);
  const QString resources = QString::fromLocal8Bit(argv[2]);
  const QIcon appIcon(icons + QStringLiteral("/app_icon.svg"));
  for (const int size : tarvolin::kWindowIconSizes) {
    if (!write(appIcon.pixmap(size, size).toImage(), QSize(size, size),
               QStringLiteral("%1/window_icon/app_icon_%2.rgba").arg(resources).arg(size)))
      return 1;
  }
  for (const tarvolin::PrerenderedIcon& icon : tarvolin::kPrerenderedIcons) {
    const QString name = QString::fromLatin1(icon.name);
    const QSize size(icon.size, icon.size);
    if (!write(tarvolin::RenderSvg(QStringLiteral("%1/%2.svg").arg(icons, name), size).toImage(),
               size,
               QStringLiteral("%1/icon_pixels/%2_%3.rgba").arg(resources, name).arg(icon.size)))
      return 1;
  }
  return 0;
}
