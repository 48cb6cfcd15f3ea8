#pragma once
// The one A4 layout of everything the program prints or saves as PDF (an
// assessment record, a reference document): margins of 20 mm at the left for
// binding and 15 mm elsewhere, widened where the printer cannot print that
// close to the edge; the text laid out in that area page by page; under it on
// every page its number ("стр. 1 из 2") and the footer line.

#include <QFont>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QTextDocument;

namespace tarvolin {

inline constexpr double kPrintLeftMarginMm = 20.0;
inline constexpr double kPrintMarginMm = 15.0;  // top, right and bottom

// The program's Tahoma at `points` points: what everything printed is set in.
QFont PrintFont(int points);

// "стр. 1 из 2".
QString PageNumberText(int page, int pages);

// Puts A4 and the margins on the device; the margins are never smaller than
// those the device can print.
void SetUpPrintPage(QPagedPaintDevice& device);

// Lays `document` out for the device and paints it page by page (it is
// changed: its paint device and page size are the device's). False when
// the device cannot be painted on.
bool PaintPages(QPagedPaintDevice& device, QTextDocument& document);

using PagePainter = std::function<bool(QPagedPaintDevice& device)>;

// Writes a PDF into a temporary file beside path, painted by `paint` after
// SetUpPrintPage, and renames it to path when complete, so a failed write
// leaves no file behind. Returns the message for the user, empty on success.
QString WritePdf(const QString& path, const QString& title, const PagePainter& paint);

}  // namespace tarvolin
