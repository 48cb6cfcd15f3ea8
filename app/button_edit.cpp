#include "button_edit.h"

#include <QAction>
#include <QKeyEvent>
#include <QValidator>

namespace tarvolin {

// Refuses user edits that grow the text beyond the typed limit. Texts set by
// the program are always acceptable, so the line edit never counts them as
// invalid input.
class TypedLengthValidator : public QValidator {
 public:
  explicit TypedLengthValidator(ButtonEdit* edit) : QValidator(edit), edit_(edit) {}

  State validate(QString& input, int& pos) const override {
    Q_UNUSED(pos);
    const int limit = edit_->typedMaxLength_;
    if (edit_->userEventDepth_ > 0 && limit > 0 && input.size() > limit &&
        input.size() > edit_->lastText_.size()) {
      return Invalid;
    }
    return Acceptable;
  }

 private:
  ButtonEdit* edit_;
};

ButtonEdit::ButtonEdit(QWidget* parent) : QLineEdit(parent) {
  button_ = addAction(QIcon(), QLineEdit::TrailingPosition);
  button_->setObjectName(QStringLiteral("button"));
  connect(button_, &QAction::triggered, this, &ButtonEdit::buttonClicked);
  setValidator(new TypedLengthValidator(this));
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { lastText_ = text; });
}

void ButtonEdit::setButtonIcon(const QIcon& icon) { button_->setIcon(icon); }

QIcon ButtonEdit::buttonIcon() const { return button_->icon(); }

bool ButtonEdit::event(QEvent* event) {
  // Keys, input methods, drops and the context menu's paste all reach the box
  // through its own events; the program's setText does not.
  ++userEventDepth_;
  const bool handled = QLineEdit::event(event);
  --userEventDepth_;
  return handled;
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
