// The main window's icon images are the SVG application icon as the SVG
// icon engine renders it: a changed SVG without new images fails here
// (tools/window_icon_pngs.cpp writes them).
#include "window_icon.h"

#include <gtest/gtest.h>

#include <QImage>

#include "main_window_fixture.h"

namespace tarvolin {
namespace {

TEST(WindowIconTest, ImagesAreTheRenderedSvgIcon) {
  const QIcon svg(QStringLiteral(":/icons/app_icon.svg"));
  for (const int size : kWindowIconSizes) {
    SCOPED_TRACE(size);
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

TEST_F(MainWindowTest, MainWindowHasTheApplicationIcon) {
  EXPECT_EQ(frm_main->windowIcon().cacheKey(), WindowIcon().cacheKey());
}

}  // namespace
}  // namespace tarvolin
