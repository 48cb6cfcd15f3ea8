#pragma once
// Where a page's record goes: the clipboard (plain text and HTML), a printer
// or a PDF file, each laid out as an A4 page with the footer line.

#include <QString>

#include "assessment_record.h"

class QPagedPaintDevice;

namespace tarvolin {

// Puts the record on the clipboard as text/plain and text/html.
void CopyRecord(const AssessmentRecord& record);

// Title, date and time, the table, the result lines in bold and the footer
// at the bottom of every page. False when the device cannot be painted on.
bool PaintRecord(QPagedPaintDevice& device, const AssessmentRecord& record);

// Writes the record as a PDF into a temporary file beside path and renames
// it to path when complete, so a failed write leaves no file behind. Returns
// the message for the user, empty on success.
QString WriteRecordPdf(const AssessmentRecord& record, const QString& path);

}  // namespace tarvolin
