#include "button_edit.h"

#include <QAction>
#include <QKeyEvent>
#include <QValidator>

namespace tarvolin {

// Every change of the box's text, the user's and the program's, passes the
// validator, so the limit holds on every way text enters. The program's
// texts are always acceptable, so the line edit never counts them as invalid
// input.
class TypedLengthValidator : public QValidator {
 public:
  explicit TypedLengthValidator(ButtonEdit* edit) : QValidator(edit), edit_(edit) {}

  State validate(QString& input, int& pos) const override {
    Q_UNUSED(pos);
    if (edit_->settingText_) return Acceptable;
    return edit_->limit_.allows(input, edit_->isRedoAvailable()) ? Acceptable : Invalid;
  }

 private:
  ButtonEdit* edit_;
};

ButtonEdit::ButtonEdit(QWidget* parent) : QLineEdit(parent) {
  button_ = addAction(QIcon(), QLineEdit::TrailingPosition);
  button_->setObjectName(QStringLiteral("button"));
  connect(button_, &QAction::triggered, this, &ButtonEdit::buttonClicked);
  setValidator(new TypedLengthValidator(this));
  connect(this, &QLineEdit::textChanged, this,
          [this](const QString& text) { limit_.textShown(text, settingText_); });
}

void ButtonEdit::setButtonIcon(const QIcon& icon) { button_->setIcon(icon); }

QIcon ButtonEdit::buttonIcon() const { return button_->icon(); }

void ButtonEdit::setText(const QString& text) {
  const bool outer = settingText_;
  settingText_ = true;
  QLineEdit::setText(text);
  settingText_ = outer;
}

void ButtonEdit::keyPressEvent(QKeyEvent* event) {
  const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
  const bool f4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier;
  if (altDown || f4) {
    button_->trigger();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace tarvolin
