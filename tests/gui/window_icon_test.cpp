// The pictures made beforehand are the SVGs as they render now: a changed
// SVG without new pixels fails here (tools/window_icon_images.cpp writes them).
#include "window_icon.h"

#include <gtest/gtest.h>

#include <QImage>

#include "icon_cache.h"
#include "icon_pixels.h"
#include "main_window_fixture.h"

namespace tarvolin {
namespace {

// Compares stored pixels with a fresh render of the same SVG, first for the window icon, then for
// the first-frame pictures. Both sides become premultiplied ARGB32 beforehand, because QImage
// equality fails on differing formats. The later tests cover requests that have no stored pixels
// and the icon set on the main window.
TEST(WindowIconTest, ImagesAreTheRenderedSvgIcon) {
  const QIcon svg(QStringLiteral(":/icons/app_icon.svg"));
  for (const int size : kWindowIconSizes) {
    SCOPED_TRACE(size);
    // QIcon may scale a larger picture down to the requested size, so the exact size has to be
    // listed.
    ASSERT_TRUE(WindowIcon().availableSizes().contains(QSize(size, size)));
    const QImage made = WindowIcon()
                            .pixmap(size, size)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage rendered =
        svg.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(made.size(), QSize(size, size));
    EXPECT_EQ(made, rendered);
  }
}

QImage Argb(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A missing picture comes back as a null image of size 0x0, so the size check stops before the
// pixels are compared.
TEST(IconPixelsTest, FirstFramePicturesAreTheRenderedSvgs) {
  for (const PrerenderedIcon& icon : kPrerenderedIcons) {
    const QString name = QString::fromLatin1(icon.name);
    SCOPED_TRACE(name.toStdString());
    const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
    const QSize size(icon.size, icon.size);
    const QImage stored = PrerenderedIconImage(path, size);
    ASSERT_EQ(stored.size(), size);
    const QImage rendered = Argb(RenderSvg(path, size).toImage());
    EXPECT_EQ(Argb(stored), rendered);
    // What every widget gets: the stored pixels through the shared pixmap.
    EXPECT_EQ(Argb(SharedPixmap(name, icon.size).toImage()), rendered);
  }
}

// Stored pixels match only an exact picture and size; otherwise the image is null, and SharedIcon
// must equal RenderSvg at 24x24.
TEST(IconPixelsTest, OtherSizesAndPicturesAreDrawnFromTheSvg) {
  EXPECT_TRUE(PrerenderedIconImage(QStringLiteral(":/icons/exit.svg"), QSize(24, 24)).isNull());
  EXPECT_TRUE(PrerenderedIconImage(QStringLiteral(":/icons/exit.svg"), QSize(32, 16)).isNull());
  EXPECT_TRUE(PrerenderedIconImage(QStringLiteral(":/icons/lungs.svg"), QSize(32, 32)).isNull());
  const QImage drawn = SharedIcon(QStringLiteral("exit")).pixmap(24, 24).toImage();
  EXPECT_EQ(Argb(drawn), Argb(RenderSvg(QStringLiteral(":/icons/exit.svg"), QSize(24, 24)).toImage()));
}

// Equal cache keys mean both icons share one data block; an equal-looking icon built separately
// would fail.
TEST_F(MainWindowTest, MainWindowHasTheApplicationIcon) {
  EXPECT_EQ(frm_main->windowIcon().cacheKey(), WindowIcon().cacheKey());
}

}  // namespace
}  // namespace tarvolin
