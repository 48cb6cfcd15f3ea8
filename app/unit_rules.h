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
  // Shows the viewer without blocking the main window and brings it to front.
  void ShowModeless();

 protected:
  // Escape closes the viewer, as it closes a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool placed_ = false;
};
