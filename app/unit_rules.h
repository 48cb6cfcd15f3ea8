#pragma once
// The reference-document viewer: one window reused for every document.

#include <QWidget>

class QTextBrowser;
class QToolButton;

class Tfrm_rules : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_rules(QWidget* parent = nullptr);

  QTextBrowser* rich_edit;
  QToolButton* btn_close;

  void btn_closeClick();
  // Loads a built-in document into the viewer, from its beginning; reports a
  // document that cannot be read as LoadDocument does. The document the viewer already holds is not read and
  // laid out again (its tables take most of an opening): it is only scrolled
  // back to its start with the cursor there and no selection, which is all a
  // reload would show.
  // False when the document could not be read; that has been reported.
  bool LoadDocumentFromStart(int id);
  // Shows the viewer without blocking the main window and brings it to front.
  void ShowModeless();

 protected:
  // Escape closes the viewer, as it closes a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool placed_ = false;
  int loaded_ = 0;  // the document in the viewer; 0 for none or a failed load
};
