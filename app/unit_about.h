#pragma once
// The About window: who made the program and the bibliography.

#include <QDialog>

class QFrame;
class QLabel;
class QTextBrowser;
class QToolButton;

class Tfrm_about : public QDialog {
  Q_OBJECT

 public:
  explicit Tfrm_about(QWidget* parent = nullptr);

  QFrame* kos_panel_01;
  QLabel* kos_label_01;
  QFrame* kos_panel_02;
  QLabel* Image1;
  QLabel* sLabelFX1;
  QLabel* sLabel1;
  QFrame* sPanel3;
  QFrame* sPanel1;
  QLabel* Image2;
  QLabel* sLabelFX2;
  QTextBrowser* rich_edit;
  QToolButton* kos_btn_close;

  void kos_btn_closeClick();
  // Reloads the bibliography from its start and shows the window modally; a
  // bibliography that cannot be loaded is reported and the window stays hidden.
  void ShowBibliography();

 protected:
  // No keyboard handling of its own: Escape does not close the window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool placed_ = false;
};
