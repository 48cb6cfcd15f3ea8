#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QApplication;

namespace tarvolin {

inline const QColor kCaptionColor(0x3B, 0x5A, 0x82);  // headings, captions, results
inline const QColor kListColor(0xEA, 0xF2, 0xFB);     // drop-down lists, tree

// Finds Tahoma (the system's, else the wine fonts' copy; DejaVu Sans Condensed
// when there is neither), installs the style sheet and the program font
// (13 px; the fallback 12 px).
void ApplyTheme(QApplication& app);

// The family ApplyTheme chose: "Tahoma" or its fallback.
QString ProgramFontFamily();

// Tahoma at a pixel size, or its fallback at 12 pixels for every 13.
QFont TahomaFont(int pixelSize, bool bold = false);

// An icon or picture from the built-in resources, ":/icons/<name>.svg".
QString IconPath(const QString& name);

}  // namespace tarvolin
