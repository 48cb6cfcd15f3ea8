#pragma once
// The pictures the main window shows in its first frame (the bar's group
// icons and the start page's), as pixels made beforehand from their SVGs by
// tools/window_icon_images.cpp (resources/icon_pixels/<name>_<size>.rgba:
// premultiplied RGBA, row by row, stored uncompressed), so that the first
// frame does not parse and render five SVG files. The SVG icon engine takes
// them at exactly these sizes; every other size is drawn from the SVG.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tarvolin {

struct PrerenderedIcon {
  const char* name;  // ":/icons/<name>.svg"
  int size;          // square, in device pixels
};

inline constexpr PrerenderedIcon kPrerenderedIcons[] = {
    {"bar_chart", 32}, {"handheld", 32}, {"calculator", 32}, {"person", 32}, {"exit", 32},
};

// The square image stored as bare pixels in the resource (uncompressed, read
// where it lies), or a null image where the resource is missing, compressed
// or not side x side pixels.
QImage StoredPixels(const QString& resource, int side);

// The stored pixels of the SVG at svgPath (":/icons/<name>.svg") at size, or
// a null image where none were made.
QImage PrerenderedIconImage(const QString& svgPath, const QSize& size);

// The SVG at path rendered into size, keeping its proportions: what the
// stored pixels were made from. Null when the file is not a picture.
QPixmap RenderSvg(const QString& path, const QSize& size);

}  // namespace tarvolin
