#pragma once
// The Qt side of the RTF reader: the document model becomes a QTextDocument
// for the read-only viewers.

#include <string_view>

class QTextDocument;
class QTextEdit;

namespace tarvolin {

struct RtfDocument;

// Clears `target` and fills it with the paragraphs and tables of `document`:
// alignment, indents and spacing (twips at 96 dpi), fonts, sizes, bold,
// italic, underline and colour, and tables with borders and the column
// widths of their \cellx edges.
void FillTextDocument(const RtfDocument& document, QTextDocument& target);

// Parses `rtf` and replaces the whole content of `edit` with it, scrolled to
// the beginning. The input is parsed before `edit` is touched, so an RtfError
// (rethrown) leaves it as it was; LoadDocument clears it before, as the load
// procedure does, so a failed document load leaves the viewer empty.
void LoadRtfInto(QTextEdit& edit, std::string_view rtf);

}  // namespace tarvolin
