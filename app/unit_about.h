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

  // The window's content is built when it is first shown; null until then.
  QFrame* kos_panel_01 = nullptr;
  QLabel* kos_label_01 = nullptr;
  QFrame* kos_panel_02 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* sLabelFX1 = nullptr;
  QLabel* sLabel1 = nullptr;
  QFrame* sPanel3 = nullptr;
  QFrame* sPanel1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* sLabelFX2 = nullptr;
  QTextBrowser* rich_edit = nullptr;
  QToolButton* kos_btn_close = nullptr;

  void kos_btn_closeClick();
  // Reloads the bibliography from its start and shows the window modally; a
  // bibliography that cannot be loaded is reported and the window stays hidden.
  void ShowBibliography();
  // Builds the content before the window is first shown, however it is shown.
  void setVisible(bool visible) override;

 protected:
  // Escape closes the window as "Закрыть" does; other keys as in a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ensureContent();
  bool placed_ = false;
};
