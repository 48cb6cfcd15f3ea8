/*
 * Watches the application's events through a filter until an accepted widget gets its first paint
 * event, then calls done once from the event loop and stops watching.
 */
#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace tarvolin {
namespace {

class FirstPaintFilter : public QObject {
 public:
  FirstPaintFilter(std::function<bool(const QWidget*)> isTarget, std::function<void()> done)
      : isTarget_(std::move(isTarget)), done_(std::move(done)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        isTarget_(static_cast<QWidget*>(watched))) {
      // Set at once, since more paint events can come before the queued call runs, and each would
      // queue done_ again.
      fired_ = true;
      // Queued: runs once the frame this paint belongs to is complete.
      QMetaObject::invokeMethod(
          this,
          [this] {
            QCoreApplication::instance()->removeEventFilter(this);
            done_();
          },
          Qt::QueuedConnection);
    }
    // Nothing is held back, so the paint goes on to its widget.
    return false;
  }

 private:
  std::function<bool(const QWidget*)> isTarget_;
  std::function<void()> done_;
  bool fired_ = false;
};

}  // namespace

void OnFirstPaint(std::function<bool(const QWidget*)> isTarget, std::function<void()> done) {
  auto* filter = new FirstPaintFilter(std::move(isTarget), std::move(done));
  filter->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace tarvolin
