// The program's SVG icons draw exactly as Qt's own SVG icon engine draws
// them, in every mode and at the sizes the pages ask for.
#include "svg_icon_engine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "icon_cache.h"
#include "theme.h"

namespace tarvolin {
namespace {

// The two comparing tests render each icon twice, through QIcon's file constructor and through the
// program's own icons, and require equal pixels. One compares pixmaps, the other what QIcon::paint
// leaves on a canvas; the last test only asks that the shared icon and pixmap are not null.
// Pixmaps are brought to one format here because QImage equality also compares the format, so the
// same picture stored differently would fail.
QImage image(const QPixmap& pm) {
  return pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(SvgIconEngineTest, DrawsAsQtsSvgIconEngine) {
  const QString names[] = {QStringLiteral("app_icon"),    QStringLiteral("person"),
                           QStringLiteral("exit"),        QStringLiteral("bar_chart"),
                           QStringLiteral("combo_arrow"), QStringLiteral("ind_up")};
  const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
  // 48x20 is the one size that is not square, so it shows how each engine fits an icon into a wide
  // box.
  const QSize sizes[] = {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 20)};
  for (const QString& name : names) {
    const QIcon qt(IconPath(name));  // Qt's SVG icon engine (the plugin)
    // QIcon takes ownership of the engine, so nothing deletes it here.
    const QIcon ours(new SvgIconEngine(IconPath(name)));
    for (const QIcon::Mode mode : modes)
      for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1 mode %2 %3x%4")
                         .arg(name)
                         .arg(mode)
                         .arg(size.width())
                         .arg(size.height())
                         .toStdString());
        EXPECT_EQ(ours.actualSize(size, mode), qt.actualSize(size, mode));
        EXPECT_EQ(image(ours.pixmap(size, mode)), image(qt.pixmap(size, mode)));
      }
  }
}

TEST(SvgIconEngineTest, PaintsAsQtsSvgIconEngine) {
  const QIcon qt(IconPath(QStringLiteral("heart")));
  auto paint = [](const QIcon& icon, QIcon::Mode mode) {
    QImage out(40, 40, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; unfilled, two canvases could differ where the icon draws
    // nothing.
    out.fill(Qt::white);
    QPainter p(&out);
    icon.paint(&p, QRect(4, 4, 30, 30), Qt::AlignCenter, mode);
    return out;
  };
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
    EXPECT_EQ(paint(SharedIcon(QStringLiteral("heart")), mode), paint(qt, mode));
}

TEST(SvgIconEngineTest, SharedIconIsNotNull) {
  EXPECT_FALSE(SharedIcon(QStringLiteral("person")).isNull());
  EXPECT_FALSE(SharedPixmap(QStringLiteral("person"), 32).isNull());
}

}  // namespace
}  // namespace tarvolin
