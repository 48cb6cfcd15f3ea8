#pragma once
// The reference-document viewer: one window reused for every document.

#include <QHash>
#include <QString>
#include <QWidget>
#include <cstddef>

#include "document_zoom.h"

class QHBoxLayout;
class QTextBrowser;
class QTextDocument;
class QToolButton;

namespace tarvolin {
class FindBar;
}

class Tfrm_rules : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_rules(QWidget* parent = nullptr);

  QTextBrowser* rich_edit;
  QToolButton* btn_close;
  // The find bar under the text, made at the first Ctrl+F; null until then.
  tarvolin::FindBar* find_bar = nullptr;

  void btn_closeClick();
  // Loads a built-in document into the viewer, from its beginning; reports a
  // document that cannot be read as LoadDocument does. Each document is read
  // and filled once: the viewer keeps it, and handing it back to the view
  // skips the parse and the fill; it is scrolled to its start with the cursor
  // there and no selection, which is all a reload would show.
  // False when the document could not be read; that has been reported.
  bool LoadDocumentFromStart(int id);
  // Once `window` has painted its first frame, reads the documents into the
  // viewer's keeping, one per turn of the event loop, and lays out and draws
  // the first screen of each: a first opening then finds its fonts and glyphs
  // loaded, which were most of its time. Quiet: a document that cannot be
  // read is left to its opening, which reports it.
  void PrepareDocumentsAfterFirstPaintOf(QWidget* window);
  // True once every document has been prepared (or found unreadable).
  bool DocumentsPrepared() const;
  // Shows the viewer without blocking the main window and brings it to front.
  void ShowModeless();
  // The reading keys: Ctrl+F opens the find bar, F3 / Shift+F3 (and Enter /
  // Shift+Enter in its field) go to the next and previous match, opening the
  // bar when it is closed; Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel zoom
  // the document; each document opens at 100 %.
  void OpenFindBar();
  void FindNext();
  void FindPrevious();
  void ZoomIn();
  void ZoomOut();
  void ZoomReset();
  int ZoomPercent() const { return zoom_.percent(); }

 protected:
  // Escape closes the find bar when it is open, else the viewer, as it
  // closes a dialog; the reading keys (see OpenFindBar).
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // An empty document with the settings of the view's own.
  QTextDocument* newDocument();
  void prepareNext();
  // Before another document (or the same one from its start) is shown.
  void forgetReading();
  // Zooms by one of DocumentZoom's steps, keeping the line at the top in view.
  void zoomBy(void (tarvolin::DocumentZoom::*step)(QTextDocument*));
  // Gives a hidden viewer's controls their places at its size.
  void layOut();
  // Puts the view at the start of its document: top, cursor there, no selection.
  void showFromStart();

  bool placed_ = false;
  // The view's own first document, kept empty: what a failed load leaves shown.
  QTextDocument* blank_ = nullptr;
  // The documents read so far, by their file (a test may point the folder at
  // other copies); each a child of the viewer.
  QHash<QString, QTextDocument*> documents_;
  QWidget* firstPainter_ = nullptr;   // the window whose first frame starts the preparation
  std::size_t prepared_ = 0;          // documents prepared so far
  QHBoxLayout* buttonRow_ = nullptr;  // the find bar, a stretch, btn_close
  tarvolin::DocumentZoom zoom_;
  int wheel_ = 0;  // Ctrl+wheel turned, in eighths of a degree, not yet a step
};
