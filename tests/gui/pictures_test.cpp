// The program's pictures: drawn from the SVGs exactly as Qt's own SVG icon
// engine draws them (Linux), or, without Qt SVG (Windows), the pictures
// rendered at build time, exact at every display scale and smoothly scaled
// between them. Either way QIcon(":/icons/<name>.svg") and the style sheet's
// url()s draw them.
#include "pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "main_window_fixture.h"
#include "theme.h"

namespace tarvolin {
namespace {

QImage Argb(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Argb(const QPixmap& pm) { return Argb(pm.toImage()); }

// A picture given for the Selected mode as well draws untinted when selected,
// and the other modes as before.
TEST(PictureIconEngineTest, APictureAddedForSelectedIsNotTinted) {
  const QString path = IconPath(QStringLiteral("tree_3"));
  QIcon both;
  both.addFile(path, QSize(), QIcon::Normal);
  both.addFile(path, QSize(), QIcon::Selected);
  EXPECT_EQ(Argb(both.pixmap(16, 16, QIcon::Selected)), Argb(both.pixmap(16, 16, QIcon::Normal)));
  EXPECT_EQ(Argb(both.pixmap(16, 16, QIcon::Disabled)),
            Argb(SharedIcon(QStringLiteral("tree_3")).pixmap(16, 16, QIcon::Disabled)));
  EXPECT_FALSE(both.pixmap(16, 16).isNull());
}

TEST(PictureIconEngineTest, SharedIconIsNotNull) {
  EXPECT_FALSE(SharedIcon(QStringLiteral("person")).isNull());
  EXPECT_FALSE(SharedPixmap(QStringLiteral("person"), 32).isNull());
  EXPECT_FALSE(QIcon(IconPath(QStringLiteral("combo_arrow"))).pixmap(8, 5).isNull());
}

TEST_F(MainWindowTest, MainWindowHasTheApplicationIcon) {
  EXPECT_EQ(frm_main->windowIcon().cacheKey(), WindowIcon().cacheKey());
  EXPECT_FALSE(WindowIcon().pixmap(32, 32).isNull());
}

#ifdef TARVOLIN_SVG_PICTURES

TEST(PictureIconEngineTest, DrawsAsQtsSvgIconEngine) {
  const QString names[] = {QStringLiteral("app_icon"),    QStringLiteral("person"),
                           QStringLiteral("exit"),        QStringLiteral("bar_chart"),
                           QStringLiteral("combo_arrow"), QStringLiteral("ind_up")};
  const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
  const QSize sizes[] = {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 20)};
  for (const QString& name : names) {
    const QIcon qt(IconPath(name));  // Qt's SVG icon engine (the plugin)
    const QIcon ours(new PictureIconEngine(IconPath(name)));
    for (const QIcon::Mode mode : modes)
      for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1 mode %2 %3x%4")
                         .arg(name)
                         .arg(mode)
                         .arg(size.width())
                         .arg(size.height())
                         .toStdString());
        EXPECT_EQ(ours.actualSize(size, mode), qt.actualSize(size, mode));
        EXPECT_EQ(Argb(ours.pixmap(size, mode)), Argb(qt.pixmap(size, mode)));
      }
  }
}

TEST(PictureIconEngineTest, PaintsAsQtsSvgIconEngine) {
  const QIcon qt(IconPath(QStringLiteral("heart")));
  auto paint = [](const QIcon& icon, QIcon::Mode mode) {
    QImage out(40, 40, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::white);
    QPainter p(&out);
    icon.paint(&p, QRect(4, 4, 30, 30), Qt::AlignCenter, mode);
    return out;
  };
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
    EXPECT_EQ(paint(SharedIcon(QStringLiteral("heart")), mode), paint(qt, mode));
}

// The pictures made beforehand are the SVGs as they render now: a changed
// SVG without new pixels fails here (tools/window_icon_images.cpp writes them).
TEST(StoredPixelsTest, WindowIconImagesAreTheRenderedSvgIcon) {
  const QIcon svg(QStringLiteral(":/icons/app_icon.svg"));
  for (const int size : kWindowIconSizes) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(WindowIcon().availableSizes().contains(QSize(size, size)));
    const QImage made = Argb(WindowIcon().pixmap(size, size));
    ASSERT_EQ(made.size(), QSize(size, size));
    EXPECT_EQ(made, Argb(svg.pixmap(size, size)));
  }
}

TEST(StoredPixelsTest, FirstFramePicturesAreTheRenderedSvgs) {
  for (const PrerenderedIcon& icon : kPrerenderedIcons) {
    const QString name = QString::fromLatin1(icon.name);
    SCOPED_TRACE(name.toStdString());
    const QString path = IconPath(name);
    const QSize size(icon.size, icon.size);
    const QImage stored = PrerenderedIconImage(path, size);
    ASSERT_EQ(stored.size(), size);
    const QImage rendered = Argb(RenderSvg(path, size));
    EXPECT_EQ(Argb(stored), rendered);
    // What every widget gets: the stored pixels through the shared pixmap.
    EXPECT_EQ(Argb(SharedPixmap(name, icon.size)), rendered);
  }
}

TEST(StoredPixelsTest, OtherSizesAndPicturesAreDrawnFromTheSvg) {
  EXPECT_TRUE(PrerenderedIconImage(IconPath(QStringLiteral("exit")), QSize(24, 24)).isNull());
  EXPECT_TRUE(PrerenderedIconImage(IconPath(QStringLiteral("exit")), QSize(32, 16)).isNull());
  EXPECT_TRUE(PrerenderedIconImage(IconPath(QStringLiteral("lungs")), QSize(32, 32)).isNull());
  const QImage drawn = SharedIcon(QStringLiteral("exit")).pixmap(24, 24).toImage();
  EXPECT_EQ(Argb(drawn), Argb(RenderSvg(IconPath(QStringLiteral("exit")), QSize(24, 24))));
}

#else

// Every picture at every size and scale is the one rendered at build time,
// pixel for pixel, through every way the program asks for it.
TEST(PicturePixelsTest, EachScaleDrawsTheRenderedPicture) {
  for (const PictureSize& picture : kPictureSizes) {
    const QString name = QString::fromLatin1(picture.name);
    for (const int percent : kPictureScales) {
      const QSize size = ScaledPictureSize(picture.width, picture.height, percent);
      SCOPED_TRACE(QStringLiteral("%1 at %2 %").arg(name).arg(percent).toStdString());
      const QImage rendered(PicturePixelsPath(name, size));
      ASSERT_FALSE(rendered.isNull());
      EXPECT_EQ(Argb(PictureImage(name, size)), Argb(rendered));
      EXPECT_EQ(Argb(SharedIcon(name).pixmap(size)), Argb(rendered));
      EXPECT_EQ(Argb(QIcon(IconPath(name)).pixmap(size)), Argb(rendered));
    }
  }
}

TEST(PicturePixelsTest, BetweenScalesTheNextLargerIsScaledSmoothly) {
  // 16 px at 110 %: from the 125 % picture (20 px).
  const QImage between = PictureImage(QStringLiteral("tree_1"), QSize(18, 18));
  const QImage larger(PicturePixelsPath(QStringLiteral("tree_1"), QSize(20, 20)));
  ASSERT_EQ(between.size(), QSize(18, 18));
  EXPECT_EQ(Argb(between),
            Argb(larger.scaled(18, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  // Larger than every picture rendered: the largest, scaled up.
  EXPECT_EQ(PictureImage(QStringLiteral("exit"), QSize(128, 128)).size(), QSize(128, 128));
  // The arrow keeps its proportions.
  const QImage arrow = PictureImage(QStringLiteral("combo_arrow"), QSize(9, 9));
  EXPECT_EQ(arrow.width(), 9);
  EXPECT_LT(arrow.height(), 9);
  EXPECT_TRUE(PictureImage(QStringLiteral("no_such_picture"), QSize(16, 16)).isNull());
}

TEST(PicturePixelsTest, PaintingAtAScaleDrawsThatScalesPicture) {
  QImage out(QSize(40, 40) * 1.5, QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(1.5);
  out.fill(Qt::transparent);
  QPainter p(&out);
  SharedIcon(QStringLiteral("heart")).paint(&p, QRect(0, 0, 32, 32));
  p.end();
  const QImage rendered(PicturePixelsPath(QStringLiteral("heart"), QSize(48, 48)));
  EXPECT_EQ(Argb(out.copy(0, 0, 48, 48)), Argb(rendered));
}

#endif

}  // namespace
}  // namespace tarvolin
