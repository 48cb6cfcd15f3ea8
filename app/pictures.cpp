/*
 * Turns a picture name or path into icons and pixmaps, from SVG or from pictures rendered at build
 * time, as the build option chooses. SharedIcon wraps a PictureIconEngine, and painting or
 * measuring the icon ends in the engine's pixmap(), which looks in QPixmapCache, calls DrawPicture
 * on a miss and lets the style tint the result for modes other than Normal. Only DrawPicture and
 * the functions under the option know where the pixels come from. Sizes inside the engine are
 * device pixels, while SharedPixmap takes device-independent ones.
 */
#include "pictures.h"

#include <QApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <utility>

#ifdef TARVOLIN_SVG_PICTURES
#include <QSvgRenderer>
#else
#include <QIconEnginePlugin>
#include <QtPlugin>
#include <algorithm>
#include <cmath>
#endif

namespace tarvolin {
namespace {

const QString& IconsPrefix() {
  static const QString prefix = QStringLiteral(":/icons/");
  return prefix;
}

// "exit" for ":/icons/exit.svg"; empty for any other path.
QString PictureName(const QString& path) {
  static const QString suffix = QStringLiteral(".svg");
  if (!path.startsWith(IconsPrefix()) || !path.endsWith(suffix)) return {};
  // For ":/icons/exit.svg", 16 characters long, this drops 8 in front and 4 behind and leaves
  // "exit".
  return path.mid(IconsPrefix().size(), path.size() - IconsPrefix().size() - suffix.size());
}

// The picture at a size in device pixels, in the Normal mode.
QPixmap DrawPicture(const QString& path, const QSize& size) {
#ifdef TARVOLIN_SVG_PICTURES
  // The first frame's pictures were rendered beforehand.
  const QImage made = PrerenderedIconImage(path, size);
  // A null image means that no pixels were stored for this name and size, so the SVG is rendered
  // instead.
  return made.isNull() ? RenderSvg(path, size) : QPixmap::fromImage(made);
#else
  const QString name = PictureName(path);
  return name.isEmpty() ? QPixmap() : QPixmap::fromImage(PictureImage(name, size));
#endif
}

}  // namespace

QSize ScaledPictureSize(int width, int height, int percent) {
  // QSize rounds each side by itself: 8x5 at 150 percent is 12x7.5 and becomes 12x8, so the
  // proportions can shift slightly.
  return QSize(width, height) * (percent / 100.0);
}

QString PicturePixelsPath(const QString& name, const QSize& deviceSize) {
  return QStringLiteral(":/pictures/%1_%2x%3.png")
      .arg(name)
      .arg(deviceSize.width())
      .arg(deviceSize.height());
}

PictureIconEngine::PictureIconEngine(const QString& path) : path_(path) {}

QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
  // One bit per mode. The Normal bit is set from the start, so the Normal mode is never tinted.
  const bool tinted = !(untintedModes_ & (1u << mode));
  // Untinted modes use the Normal key and so share one cached pixmap; a tinted mode has its own.
  const QString key = QStringLiteral("tarvolin_svg:%1:%2x%3:%4")
                          .arg(path_)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(tinted ? mode : QIcon::Normal);
  QPixmap pm;
  if (QPixmapCache::find(key, &pm)) return pm;
  pm = DrawPicture(path_, size);
  // A failure is not cached, so the next request tries to draw the picture again.
  if (pm.isNull()) return pm;
  // QApplication::style() needs a QApplication; under any other application object the picture
  // stays untinted.
  if (tinted && qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QStyleOption opt(0);
    opt.palette = QGuiApplication::palette();
    const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
    if (!generated.isNull()) pm = generated;
  }
  QPixmapCache::insert(key, pm);
  return pm;
}

void PictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
  QSize size = rect.size();
  // The rectangle is in device-independent pixels: 32x32 on a device of ratio 2 asks for a 64x64
  // pixmap, which is drawn back into the 32x32 rectangle at full sharpness.
  if (painter->device()) size *= painter->device()->devicePixelRatio();
  painter->drawPixmap(rect, pixmap(size, mode, state));
}

QSize PictureIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  // Measuring draws the picture, since its proportions may make it smaller than the size asked
  // for; a paint at the same size and mode can then take it from the cache.
  const QPixmap pm = pixmap(size, mode, state);
  return pm.isNull() ? QSize() : pm.size();
}

void PictureIconEngine::addFile(const QString& fileName, const QSize&, QIcon::Mode mode,
                                QIcon::State) {
  // The same picture added for another mode: that mode draws it as it is.
  if (fileName == path_) untintedModes_ |= 1u << mode;
}

// The copy keeps untintedModes_ along with the path, so modes added as untinted stay so.
QIconEngine* PictureIconEngine::clone() const { return new PictureIconEngine(*this); }

QString PictureIconEngine::key() const { return QStringLiteral("svg"); }

const QIcon& SharedIcon(const QString& name) {
  static QHash<QString, QIcon> icons;
  auto it = icons.find(name);
  if (it == icons.end())
    it = icons.insert(name,
                      QIcon(new PictureIconEngine(IconsPrefix() + name + QStringLiteral(".svg"))));
  return *it;
}

const QPixmap& SharedPixmap(const QString& name, int size) {
  static QHash<std::pair<QString, int>, QPixmap> pixmaps;
  const std::pair<QString, int> key(name, size);
  auto it = pixmaps.find(key);
  if (it == pixmaps.end()) it = pixmaps.insert(key, SharedIcon(name).pixmap(size, size));
  return *it;
}

#ifdef TARVOLIN_SVG_PICTURES

const QIcon& WindowIcon() {
  // Showing the window does not parse and render the SVG once per size.
  static const QIcon icon = [] {
    QIcon i;
    for (const int size : kWindowIconSizes) {
      const QImage image =
          StoredPixels(QStringLiteral(":/window_icon/app_icon_%1.rgba").arg(size), size);
      // A size without usable stored pixels is left out, and the icon keeps the others.
      if (!image.isNull()) i.addPixmap(QPixmap::fromImage(image));
    }
    return i;
  }();
  return icon;
}

QImage PrerenderedIconImage(const QString& svgPath, const QSize& size) {
  // Stored pixels are square, so any other shape goes to the SVG renderer.
  if (size.width() != size.height()) return {};
  const QString name = PictureName(svgPath);
  if (name.isEmpty()) return {};
  bool made = false;
  for (const PrerenderedIcon& icon : kPrerenderedIcons)
    made = made || (icon.size == size.width() && name == QLatin1String(icon.name));
  // Both name and size must be in the table: "bar_chart" is there at 32 but not at 40, which is
  // rendered from the SVG.
  if (!made) return {};
  return StoredPixels(QStringLiteral(":/icon_pixels/%1_%2.rgba").arg(name).arg(size.width()),
                      size.width());
}

QImage StoredPixels(const QString& resource, int side) {
  const QResource data(resource);
  // QImage trusts the size it is given, so the data must be exactly side x side x 4 bytes, 4096
  // for a side of 32; compressed data would not be pixels at all. The 64-bit product cannot
  // overflow for an int side of any picture.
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
  // The result may be smaller than the size asked for: a 32x32 picture scaled into 40x24 becomes
  // 24x24. A picture without a default size stays empty and ends as a null pixmap below.
  if (!actual.isNull()) actual.scale(size, Qt::KeepAspectRatio);
  if (actual.isEmpty()) return {};
  QPixmap pm(actual);
  // A new pixmap holds undefined pixels, which would show wherever the SVG draws nothing.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  renderer.render(&p);
  return pm;
}

#else

const QIcon& WindowIcon() { return SharedIcon(QStringLiteral("app_icon")); }

QImage PictureImage(const QString& name, const QSize& deviceSize) {
  if (deviceSize.isEmpty()) return {};
  // The rendered sizes of this picture, smallest first.
  QList<QSize> sizes;
  for (const PictureSize& picture : kPictureSizes) {
    if (name != QLatin1String(picture.name)) continue;
    for (const int percent : kPictureScales)
      sizes.append(ScaledPictureSize(picture.width, picture.height, percent));
  }
  if (sizes.isEmpty()) return {};
  // Ordered by area, so that the first size found below that covers the request is the smallest
  // one that does.
  std::sort(sizes.begin(), sizes.end(), [](const QSize& a, const QSize& b) {
    return qint64(a.width()) * a.height() < qint64(b.width()) * b.height();
  });
  // The largest size stands in when none covers the request. "calculator" is rendered from 16 up
  // to 96 pixels: a request for 36x36 takes 40x40 and shrinks it, one for 100x100 enlarges 96x96.
  QSize from = sizes.last();
  for (const QSize& s : sizes)
    if (s == deviceSize || (s.width() >= deviceSize.width() && s.height() >= deviceSize.height())) {
      from = s;
      break;
    }
  for (const QSize& s : sizes)
    if (s == deviceSize) from = s;
  QImage image(PicturePixelsPath(name, from));
  // An exact size is returned without resampling, which would blur it.
  if (image.isNull() || from == deviceSize) return image;
  // The inner scaled() already fits the size to the proportions, so ignoring them in the outer
  // call distorts nothing: a 24x15 image asked for at 16x16 becomes 16x10.
  return image.scaled(image.size().scaled(deviceSize, Qt::KeepAspectRatio), Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

// QIcon(":/icons/<name>.svg") and the style sheet's url()s, without Qt SVG.
class PicturePlugin : public QIconEnginePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "pictures_plugin.json")

 public:
  // The path is only stored here; PictureName checks it when the icon is first drawn, and a path
  // outside the icons folder gives a null pixmap.
  QIconEngine* create(const QString& fileName) override { return new PictureIconEngine(fileName); }
};

#endif

}  // namespace tarvolin

#ifndef TARVOLIN_SVG_PICTURES
#include "pictures.moc"

// The plugin and the pictures (rendered at build time into their own
// resource) come with this file: whatever draws a picture links both.
Q_IMPORT_PLUGIN(PicturePlugin)
static void InitPictureResources() { Q_INIT_RESOURCE(tarvolin_pictures); }
// Registers the resource during static initialization, before main() can ask for a picture.
// Q_INIT_RESOURCE does not work inside a namespace, so the function stands outside tarvolin.
Q_CONSTRUCTOR_FUNCTION(InitPictureResources)
#endif
