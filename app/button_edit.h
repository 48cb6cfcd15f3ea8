#pragma once
// A one-line text box with a button inside at its right end. The user can be
// limited to a number of typed characters while the program may write longer
// texts: QLineEdit::setMaxLength would cut those too.

#include <QIcon>
#include <QLineEdit>

#include "typed_limit.h"

class QAction;

namespace tarvolin {

class ButtonEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText USER true)

 public:
  explicit ButtonEdit(QWidget* parent = nullptr);

  void setButtonIcon(const QIcon& icon);
  QIcon buttonIcon() const;
  QAction* buttonAction() const { return button_; }

  // 0: no limit. No edit of the user's, however the text enters (keys,
  // paste, the context menu, drop, input method), leaves more characters than
  // this, except by shortening a longer text of the program's.
  void setTypedMaxLength(int length) { limit_.setLength(length); }
  int typedMaxLength() const { return limit_.length(); }

 public slots:
  // The program's own write: never cut. Hides QLineEdit::setText (also as a
  // slot and as the text property) so that the limit can tell it from the
  // user's edits.
  void setText(const QString& text);

 signals:
  void buttonClicked();

 protected:
  // Alt+Down or F4 presses the button, as they open a drop-down list.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class TypedLengthValidator;

  QAction* button_;
  TypedLimit limit_;
  bool settingText_ = false;  // the program, not the user, changes the text
};

}  // namespace tarvolin
