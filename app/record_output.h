#pragma once
// Where a page's record goes: the clipboard (plain text and HTML), a printer
// or a PDF file, the last two in the program's one A4 layout (print_layout.h).

#include <QString>

#include "assessment_record.h"
#include "print_layout.h"

namespace tarvolin {

// Puts the record on the clipboard as text/plain and text/html.
void CopyRecord(const AssessmentRecord& record);

// Paints the printed record (RecordPrintHtml) in body text of 11 points,
// laid out by PaintPages on a device set up by SetUpPrintPage; false when
// the device cannot be painted on. For the printer and the PDF alike.
PagePainter RecordPainter(AssessmentRecord record);

// Writes the record as a PDF (WritePdf). Returns the message for the user,
// empty on success.
QString WriteRecordPdf(const AssessmentRecord& record, const QString& path);

}  // namespace tarvolin
