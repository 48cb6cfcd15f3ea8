#pragma once
// The built-in reference documents, looked up by their numeric identifier
// (100 GCS, 200 NIHSS, 300 SOFA, 400 MODS II, 500 SAPS II, 600 APACHE II,
// 1000 the bibliography).

#include <QByteArray>
#include <optional>

class QFont;
class QString;
class QTextBrowser;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace tarvolin {

// The load procedure: open the document as a read-only stream, clear the
// target, load the rich text into it, release the stream whatever happened.
// A document that cannot be found, cannot be read or is not a whole RTF
// document is reported through ReportError in the user's terms, with the
// technical cause on a second line, and false is returned; no exception
// leaves, so a click handler can call it. After a failed read the target is
// left empty (it is cleared before the rich text is loaded).
[[nodiscard]] bool LoadDocument(int id, QTextEdit& target);

// The two halves of LoadDocument, for a viewer that fills a fresh document:
// the file's bytes (nothing when it could not be read, which has been
// reported; the target is not touched then), and the load of those bytes
// into `target` (false when they are not a whole document, reported, the
// target left empty).
[[nodiscard]] std::optional<QByteArray> ReadDocumentFile(int id);
[[nodiscard]] bool LoadDocumentData(int id, const QByteArray& data, QTextEdit& target);

// Reads and fills `target` without a word: false when the document cannot be
// read or is not a whole document, which its opening will report.
[[nodiscard]] bool FillDocumentQuietly(int id, QTextDocument& target);

// The document's name for the user: its scale's title, "Список литературы"
// for the bibliography, empty for an identifier without a document.
QString DocumentTitle(int id);

// Where the document is read from: "<folder>/<id>.rtf".
QString DocumentPath(int id);

// The folder the documents are read from, ":/documents" (the program's
// resources) unless a test points it at damaged copies.
void SetDocumentFolder(const QString& folder);

// The read-only rich-text view a document is loaded into ("rich_edit"):
// scrolls vertically only, selects, cannot be edited.
QTextBrowser* MakeDocumentView(QWidget* parent, const QFont& defaultFont);

}  // namespace tarvolin
