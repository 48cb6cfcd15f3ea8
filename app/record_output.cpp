#include "record_output.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include "theme.h"

namespace tarvolin {
namespace {

constexpr int kPdfResolution = 300;
constexpr int kBodyPoints = 11;
constexpr int kFooterPoints = 9;

QFont printFont(int points) {
  QFont f = TahomaFont(13);
  f.setPointSize(points);
  return f;
}

QString saveFailure(const QString& path, const QString& reason) {
  return QStringLiteral("Не удалось сохранить файл «%1»: %2").arg(path, reason);
}

}  // namespace

void CopyRecord(const AssessmentRecord& record) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(RecordPlainText(record)));
  data->setHtml(QStringLiteral("<html><body>") + QString::fromStdString(RecordHtml(record)) +
                QStringLiteral("</body></html>"));
  QGuiApplication::clipboard()->setMimeData(data);
}

bool PaintRecord(QPagedPaintDevice& device, const AssessmentRecord& record) {
  QPainter painter;
  if (!painter.begin(&device)) return false;

  const QRectF page(QPointF(0, 0),
                    QSizeF(device.pageLayout().paintRectPixels(device.logicalDpiX()).size()));
  const QFont footerFont = printFont(kFooterPoints);
  const QFontMetricsF footerMetrics(footerFont, &device);
  const qreal footerHeight = footerMetrics.height() * 2;

  QTextDocument doc;
  // Laid out in the device's own units, so point sizes print at their size.
  doc.documentLayout()->setPaintDevice(&device);
  doc.setDefaultFont(printFont(kBodyPoints));
  doc.setHtml(QString::fromStdString(RecordHtml(record)));
  const QSizeF body(page.width(), page.height() - footerHeight);
  doc.setPageSize(body);

  const QString footer = QString::fromUtf8(kRecordFooter.data(), kRecordFooter.size());
  const int pages = std::max(doc.pageCount(), 1);
  for (int i = 0; i < pages; ++i) {
    if (i > 0 && !device.newPage()) return false;
    painter.save();
    painter.translate(0, -i * body.height());
    doc.drawContents(&painter, QRectF(QPointF(0, i * body.height()), body));
    painter.restore();
    painter.setFont(footerFont);
    painter.drawText(
        QRectF(0, page.height() - footerMetrics.height(), page.width(), footerMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, footer);
  }
  return painter.end();
}

QString WriteRecordPdf(const AssessmentRecord& record, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return saveFailure(path, file.errorString());
  bool painted = false;
  {
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(kPdfResolution);
    writer.setTitle(QString::fromStdString(record.abbreviation));
    writer.setCreator(QStringLiteral("Tarvolin"));
    painted = PaintRecord(writer, record);
  }
  if (!painted) {
    file.cancelWriting();
    return saveFailure(path, QStringLiteral("документ не сформирован"));
  }
  if (!file.commit()) return saveFailure(path, file.errorString());
  return {};
}

}  // namespace tarvolin
