#pragma once
// The reference-document viewer: one window reused for every document.

#include <QHash>
#include <QString>
#include <QWidget>

class QTextBrowser;
class QTextDocument;
class QToolButton;

class Tfrm_rules : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_rules(QWidget* parent = nullptr);

  QTextBrowser* rich_edit;
  QToolButton* btn_close;

  void btn_closeClick();
  // Loads a built-in document into the viewer, from its beginning; reports a
  // document that cannot be read as LoadDocument does. Each document is read
  // and filled once: the viewer keeps it, and handing it back to the view
  // skips the parse and the fill; it is scrolled to its start with the cursor
  // there and no selection, which is all a reload would show.
  // False when the document could not be read; that has been reported.
  bool LoadDocumentFromStart(int id);
  // Shows the viewer without blocking the main window and brings it to front.
  void ShowModeless();

 protected:
  // Escape closes the viewer, as it closes a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Puts the view at the start of its document: top, cursor there, no selection.
  void showFromStart();

  bool placed_ = false;
  // The view's own first document, kept empty: what a failed load leaves shown.
  QTextDocument* blank_ = nullptr;
  // The documents read so far, by their file (a test may point the folder at
  // other copies); each a child of the viewer.
  QHash<QString, QTextDocument*> documents_;
};
