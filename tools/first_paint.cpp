#include "first_paint.h"

#ifdef _WIN32
// clang-format off: psapi.h needs windows.h first.
#include <windows.h>
#include <psapi.h>
// clang-format on
#else
#include <sys/resource.h>
#endif

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <ctime>

namespace tarvolin {
namespace {

class FirstPaintFilter : public QObject {
 public:
  FirstPaintFilter(std::function<bool(const QWidget*)> isTarget, std::function<void()> done)
      : isTarget_(std::move(isTarget)), done_(std::move(done)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        isTarget_(static_cast<QWidget*>(watched))) {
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
    return false;
  }

 private:
  std::function<bool(const QWidget*)> isTarget_;
  std::function<void()> done_;
  bool fired_ = false;
};

}  // namespace

double MonotonicSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long PeakRssKib() {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return static_cast<long>(counters.PeakWorkingSetSize / 1024);
#else
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
#endif
}

void OnFirstPaint(std::function<bool(const QWidget*)> isTarget, std::function<void()> done) {
  auto* filter = new FirstPaintFilter(std::move(isTarget), std::move(done));
  filter->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace tarvolin
