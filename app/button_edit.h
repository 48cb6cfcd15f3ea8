#pragma once
// A one-line text box with a button inside at its right end. The user can be
// limited to a number of typed characters while the program may write longer
// texts: QLineEdit::setMaxLength would cut those too.

#include <QIcon>
#include <QLineEdit>

class QAction;

namespace tarvolin {

class ButtonEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit ButtonEdit(QWidget* parent = nullptr);

  void setButtonIcon(const QIcon& icon);
  QIcon buttonIcon() const;
  QAction* buttonAction() const { return button_; }

  // 0: no limit. An edit by the user that would make the text longer than
  // this, and longer than it was, is refused.
  void setTypedMaxLength(int length) { typedMaxLength_ = length < 0 ? 0 : length; }
  int typedMaxLength() const { return typedMaxLength_; }

 signals:
  void buttonClicked();

 protected:
  bool event(QEvent* event) override;
  // Alt+Down or F4 presses the button, as they open a drop-down list.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class TypedLengthValidator;

  QAction* button_;
  int typedMaxLength_ = 0;
  int userEventDepth_ = 0;  // inside an event of this box: the user edits
  QString lastText_;        // the text before the edit being validated
};

}  // namespace tarvolin
