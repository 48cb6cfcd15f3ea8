#include "print_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <algorithm>

#include "assessment_record.h"
#include "theme.h"

namespace tarvolin {
namespace {

constexpr int kPdfResolution = 300;
constexpr int kFooterPoints = 9;

QFont footerFont() {
  QFont f = TahomaFont(13);
  f.setPointSize(kFooterPoints);
  return f;
}

QString saveFailure(const QString& path, const QString& reason) {
  return QStringLiteral("Не удалось сохранить файл «%1»: %2").arg(path, reason);
}

}  // namespace

QString PageNumberText(int page, int pages) {
  return QStringLiteral("стр. %1 из %2").arg(page).arg(pages);
}

void SetUpPrintPage(QPagedPaintDevice& device) {
  device.setPageSize(QPageSize(QPageSize::A4));
  QPageLayout layout = device.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  const QMarginsF margins(
      std::max(kPrintLeftMarginMm, least.left()), std::max(kPrintMarginMm, least.top()),
      std::max(kPrintMarginMm, least.right()), std::max(kPrintMarginMm, least.bottom()));
  device.setPageMargins(margins, QPageLayout::Millimeter);
}

bool PaintPages(QPagedPaintDevice& device, QTextDocument& document) {
  QPainter painter;
  if (!painter.begin(&device)) return false;

  // The painter's origin is the top left corner inside the margins.
  const QRectF area(QPointF(0, 0),
                    QSizeF(device.pageLayout().paintRectPixels(device.logicalDpiX()).size()));
  const QFont small = footerFont();
  const QFontMetricsF smallMetrics(small, &device);
  const qreal line = smallMetrics.height();
  // Under the text: a gap, the page number, the footer.
  const qreal below = line * 3;

  // Laid out in the device's own units, so point sizes print at their size.
  document.documentLayout()->setPaintDevice(&device);
  const QSizeF body(area.width(), area.height() - below);
  document.setPageSize(body);

  const QString footer = QString::fromUtf8(kRecordFooter.data(), kRecordFooter.size());
  const int pages = std::max(document.pageCount(), 1);
  for (int i = 0; i < pages; ++i) {
    if (i > 0 && !device.newPage()) return false;
    painter.save();
    painter.translate(0, -i * body.height());
    document.drawContents(&painter, QRectF(QPointF(0, i * body.height()), body));
    painter.restore();
    painter.setFont(small);
    painter.drawText(QRectF(0, area.height() - 2 * line, area.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, PageNumberText(i + 1, pages));
    painter.drawText(QRectF(0, area.height() - line, area.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, footer);
  }
  return painter.end();
}

QString WritePdf(const QString& path, const QString& title, const PagePainter& paint) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return saveFailure(path, file.errorString());
  bool painted = false;
  {
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tarvolin"));
    SetUpPrintPage(writer);
    painted = paint(writer);
  }
  if (!painted) {
    file.cancelWriting();
    return saveFailure(path, QStringLiteral("документ не сформирован"));
  }
  if (!file.commit()) return saveFailure(path, file.errorString());
  return {};
}

}  // namespace tarvolin
