#pragma once
// The ways besides typing by which a user's text enters a field: the paste
// key, the context menu's Paste, a drop and an input method's commit. Each
// acts on the field as the user's action does, through the field's own
// events.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <functional>

namespace text_entry {

// The line edit that holds the field's text: the field itself, or the edit
// inside a spin field.
inline QLineEdit* lineEditOf(QWidget* field) {
  if (auto* e = qobject_cast<QLineEdit*>(field)) return e;
  return field->findChild<QLineEdit*>();
}

inline void pasteByKeys(QWidget* field, const QString& text) {
  QApplication::clipboard()->setText(text);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Opens the field's context menu from the keyboard and hands it to `act`,
// which picks an item or closes it. A spin field runs its menu in a loop of
// its own and a line edit opens it as a popup, so this waits for whichever
// menu opens. False when none opened.
inline bool withContextMenu(QWidget* field, const std::function<void(QMenu&)>& act) {
  bool opened = false;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    timer.stop();
    opened = true;
    act(*menu);
    if (menu->isVisible()) menu->close();
  });
  timer.start();
  const QPoint centre(field->width() / 2, field->height() / 2);
  QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, field->mapToGlobal(centre));
  QCoreApplication::sendEvent(field, &event);
  QElapsedTimer t;
  t.start();
  while (timer.isActive() && t.elapsed() < 3000) QTest::qWait(5);
  QCoreApplication::processEvents();
  return opened;
}

// Picks Paste in the field's context menu.
inline void pasteFromMenu(QWidget* field, const QString& text) {
  QApplication::clipboard()->setText(text);
  bool picked = false;
  withContextMenu(field, [&](QMenu& menu) {
    // Found by its text, in whatever language Qt's texts are.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* a : menu.actions()) {
      if (a->isEnabled() && a->text().startsWith(pasteText)) {
        menu.setActiveAction(a);
        QTest::keyClick(&menu, Qt::Key_Return);
        picked = true;
        return;
      }
    }
  });
  if (!picked)
    ADD_FAILURE() << "no Paste in the context menu of " << field->objectName().toStdString();
}

// Drags the text in from outside and drops it at the start of the text.
inline void drop(QWidget* field, const QString& text) {
  QLineEdit* edit = lineEditOf(field);
  QMimeData mime;
  mime.setText(text);
  const QPoint at(1, edit->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit, &move);
  QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit, &dropped);
}

inline void commitByInputMethod(QWidget* field, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(field, &event);
}

}  // namespace text_entry
