/*
 * Turns a plain Enter press into a click and leaves other keys to QToolButton.
 */
#include "flat_button.h"

#include <QKeyEvent>

namespace tarvolin {

FlatButton::FlatButton(QWidget* parent) : QToolButton(parent) { setFocusPolicy(Qt::TabFocus); }

void FlatButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    // A held Enter clicks once; its repeats are accepted without effect.
    if (!event->isAutoRepeat()) click();
    event->accept();
    return;
  }
  QToolButton::keyPressEvent(event);
}

}  // namespace tarvolin
