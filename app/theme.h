#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QApplication;

namespace tarvolin {

inline const QColor kCaptionColor(0x3B, 0x5A, 0x82);  // headings, captions, results
inline const QColor kListColor(0xEA, 0xF2, 0xFB);     // drop-down lists, tree

// Registers Tahoma from the wine fonts when the system has none, installs the
// style sheet and the program font (Tahoma, 13 px).
void ApplyTheme(QApplication& app);

// Tahoma (or its fallback) at a pixel size.
QFont TahomaFont(int pixelSize, bool bold = false);

// An icon or picture from the built-in resources, ":/icons/<name>.svg".
QString IconPath(const QString& name);

}  // namespace tarvolin
