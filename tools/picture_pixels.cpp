// Renders every picture at every size the program draws it (kPictureSizes)
// and every display scale (kPictureScales) from its SVG, with Qt SVG, for a
// build that draws its pictures without Qt SVG (Windows): one PNG per size
// in device pixels, and the resource file that lists them.
//   tarvolin_picture_pixels ICONS_DIR OUT_DIR
// writes OUT_DIR/pictures/<name>_<width>x<height>.png and
// OUT_DIR/tarvolin_pictures.qrc.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <cstdio>

#include "pictures.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ICONS_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  const QString icons = QString::fromLocal8Bit(argv[1]);
  const QString out = QString::fromLocal8Bit(argv[2]);
  if (!QDir().mkpath(out + QStringLiteral("/pictures"))) {
    std::fprintf(stderr, "cannot make %s/pictures\n", argv[2]);
    return 1;
  }
  QByteArray qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
  QSet<QString> written;
  for (const tarvolin::PictureSize& picture : tarvolin::kPictureSizes) {
    const QString name = QString::fromLatin1(picture.name);
    for (const int percent : tarvolin::kPictureScales) {
      const QSize size = tarvolin::ScaledPictureSize(picture.width, picture.height, percent);
      // ":/pictures/..." in the program is "pictures/..." here.
      const QString file = tarvolin::PicturePixelsPath(name, size).mid(2);
      if (written.contains(file)) continue;
      written.insert(file);
      const QImage image =
          tarvolin::RenderSvg(QStringLiteral("%1/%2.svg").arg(icons, name), size).toImage();
      if (image.isNull() || !image.save(out + QLatin1Char('/') + file, "PNG")) {
        std::fprintf(stderr, "cannot render %s at %dx%d\n", picture.name, size.width(),
                     size.height());
        return 1;
      }
      qrc += "    <file>" + file.toUtf8() + "</file>\n";
    }
  }
  qrc += "  </qresource>\n</RCC>\n";
  QFile list(out + QStringLiteral("/tarvolin_pictures.qrc"));
  if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size()) {
    std::fprintf(stderr, "cannot write %s/tarvolin_pictures.qrc\n", argv[2]);
    return 1;
  }
  return 0;
}
