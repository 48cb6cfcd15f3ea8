/*
 * Converts a record into what each destination takes: plain text and HTML for the clipboard, a
 * laid-out document for paper and PDF.
 */
#include "record_output.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>

#include "print_layout.h"

namespace tarvolin {
namespace {

constexpr int kBodyPoints = 11;

}  // namespace

void CopyRecord(const AssessmentRecord& record) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(RecordPlainText(record)));
  data->setHtml(QStringLiteral("<html><body>") + QString::fromStdString(RecordHtml(record)) +
                QStringLiteral("</body></html>"));
  // The clipboard takes ownership of data.
  QGuiApplication::clipboard()->setMimeData(data);
}

PagePainter RecordPainter(AssessmentRecord record) {
  // The closure owns its record, so it can run after the caller's is gone. Each call builds a new
  // document, since PaintPages changes the one it gets.
  return [record = std::move(record)](QPagedPaintDevice& device) {
    QTextDocument doc;
    doc.setDefaultFont(PrintFont(kBodyPoints));
    doc.setHtml(QString::fromStdString(RecordPrintHtml(record)));
    return PaintPages(device, doc);
  };
}

QString WriteRecordPdf(const AssessmentRecord& record, const QString& path) {
  return WritePdf(path, QString::fromStdString(record.abbreviation), RecordPainter(record));
}

}  // namespace tarvolin
