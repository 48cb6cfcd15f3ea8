// Writes the Windows program icon (packaging/windows/tarvolin.ico) from the
// SVG application icon: one PNG-compressed image per size that Explorer, the
// taskbar and the Start menu ask for.
//   tarvolin_windows_icon resources/icons/app_icon.svg packaging/windows/tarvolin.ico
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>
#include <iterator>

namespace {

constexpr int kSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

QByteArray renderPng(QSvgRenderer& svg, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter);
  painter.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

template <typename T>
void append(QByteArray& out, T value) {
  const T little = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ICON.svg OUT.ico\n", argv[0]);
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }

  constexpr int kCount = static_cast<int>(std::size(kSizes));
  QByteArray head;  // ICONDIR, then one ICONDIRENTRY per image
  QByteArray images;
  append<quint16>(head, 0);
  append<quint16>(head, 1);  // an icon, not a cursor
  append<quint16>(head, kCount);
  const quint32 firstImage = 6 + 16 * kCount;
  for (const int size : kSizes) {
    const QByteArray png = renderPng(svg, size);
    head.append(static_cast<char>(size == 256 ? 0 : size));  // 0 stands for 256
    head.append(static_cast<char>(size == 256 ? 0 : size));
    head.append(char{0});  // no palette
    head.append(char{0});
    append<quint16>(head, 1);   // colour planes
    append<quint16>(head, 32);  // bits per pixel
    append<quint32>(head, static_cast<quint32>(png.size()));
    append<quint32>(head, firstImage + static_cast<quint32>(images.size()));
    images.append(png);
  }

  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(head + images) != head.size() + images.size()) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
