#include "record_output.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>

#include "print_layout.h"
#include "theme.h"

namespace tarvolin {
namespace {

constexpr int kBodyPoints = 11;

}  // namespace

void CopyRecord(const AssessmentRecord& record) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(RecordPlainText(record)));
  data->setHtml(QStringLiteral("<html><body>") + QString::fromStdString(RecordHtml(record)) +
                QStringLiteral("</body></html>"));
  QGuiApplication::clipboard()->setMimeData(data);
}

bool PaintRecord(QPagedPaintDevice& device, const AssessmentRecord& record) {
  QTextDocument doc;
  QFont body = TahomaFont(13);
  body.setPointSize(kBodyPoints);
  doc.setDefaultFont(body);
  doc.setHtml(QString::fromStdString(RecordPrintHtml(record)));
  return PaintPages(device, doc);
}

QString WriteRecordPdf(const AssessmentRecord& record, const QString& path) {
  return WritePdf(path, QString::fromStdString(record.abbreviation),
                  [&record](QPagedPaintDevice& device) { return PaintRecord(device, record); });
}

}  // namespace tarvolin
