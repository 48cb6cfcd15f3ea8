#include "theme.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

namespace tarvolin {
namespace {

QString& familyStorage() {
  static QString family = QStringLiteral("Tahoma");
  return family;
}

void registerTahoma() {
  if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) return;
  // Only the regular face: the wine bold face renders with thin strokes, while
  // Qt's synthetic bold of the regular face reads as bold.
  const char* files[] = {"/usr/share/wine/fonts/tahoma.ttf"};
  bool added = false;
  for (const char* f : files) {
    if (QFile::exists(QString::fromLatin1(f)))
      added = QFontDatabase::addApplicationFont(QString::fromLatin1(f)) >= 0 || added;
  }
  if (!added || !QFontDatabase::families().contains(QStringLiteral("Tahoma")))
    familyStorage() = QStringLiteral("DejaVu Sans");
}

}  // namespace

QFont TahomaFont(int pixelSize, bool bold) {
  QFont f(familyStorage());
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

QString IconPath(const QString& name) { return QStringLiteral(":/icons/%1.svg").arg(name); }

void ApplyTheme(QApplication& app) {
  registerTahoma();
  app.setFont(TahomaFont(13));
  QFile qss(QStringLiteral(":/theme.qss"));
  if (qss.open(QIODevice::ReadOnly)) app.setStyleSheet(QString::fromUtf8(qss.readAll()));
}

}  // namespace tarvolin
