#pragma once
// The built-in reference documents, looked up by their numeric identifier
// (100 GCS, 200 NIHSS, 300 SOFA, 400 MODS II, 500 SAPS II, 600 APACHE II,
// 1000 the bibliography).

class QFont;
class QTextBrowser;
class QTextEdit;
class QWidget;

namespace tarvolin {

// The load procedure: open the document as a read-only stream, clear the
// target, load the rich text into it, release the stream whatever happened.
// Throws std::runtime_error when the document cannot be found or read.
void LoadDocument(int id, QTextEdit& target);

// The read-only rich-text view a document is loaded into ("rich_edit"):
// scrolls vertically only, selects, cannot be edited.
QTextBrowser* MakeDocumentView(QWidget* parent, const QFont& defaultFont);

}  // namespace tarvolin
