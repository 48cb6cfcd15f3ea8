#include "theme.h"

#include "font_configuration.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>
#include <algorithm>

namespace tarvolin {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
// Without Tahoma: the condensed DejaVu, one pixel in 13 smaller. At 12 px it
// is as wide as Tahoma at 13 px (bold 5 % wider) and one pixel higher a line,
// so every page keeps the window's size; at 13 px its lines are 2 px higher and
// its words 3 % (bold 14 %) wider, which the APACHE II grid and the frame
// buttons cannot hold.
const QString kFallback = QStringLiteral("DejaVu Sans Condensed");
constexpr int kFallbackScale = 12;  // pixels per 13 of Tahoma

QString& familyStorage() {
  static QString family = kTahoma;
  return family;
}

bool hasTahoma() { return QFontDatabase::families().contains(kTahoma); }

// The system's Tahoma (Windows has one) or else the wine fonts' copy, found
// under the data folders (XDG_DATA_DIRS, /usr/share/wine/fonts on Debian).
QString findProgramFamily() {
  if (hasTahoma()) return kTahoma;
  // Only the regular face: the wine bold face renders with thin strokes, while
  // Qt's synthetic bold of the regular face reads as bold.
  const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                              QStringLiteral("wine/fonts/tahoma.ttf"));
  if (!file.isEmpty() && QFontDatabase::addApplicationFont(file) >= 0 && hasTahoma())
    return kTahoma;
  // The reference documents ask for Tahoma by name too.
  QFont::insertSubstitution(kTahoma, kFallback);
  return kFallback;
}

}  // namespace

QString ProgramFontFamily() { return familyStorage(); }

QFont TahomaFont(int pixelSize, bool bold) {
  QFont f(familyStorage());
  f.setPixelSize(familyStorage() == kTahoma ? pixelSize
                                            : std::max(1, (pixelSize * kFallbackScale + 6) / 13));
  f.setBold(bold);
  return f;
}

QString IconPath(const QString& name) { return QStringLiteral(":/icons/%1.svg").arg(name); }

void ApplyTheme(QApplication& app) {
  WaitForFontConfiguration();
  familyStorage() = findProgramFamily();
  app.setFont(TahomaFont(13));
  QFile qss(QStringLiteral(":/theme.qss"));
  if (qss.open(QIODevice::ReadOnly)) app.setStyleSheet(QString::fromUtf8(qss.readAll()));
}

}  // namespace tarvolin
