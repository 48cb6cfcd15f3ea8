// The floor of any Qt Widgets program: one empty 1015 x 509 window, shown and
// quit after its first painted frame. Prints the time of that frame on the
// shared monotonic clock and the peak memory, for tools/bench_startup.py.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1015, 509);
  tarvolin::OnFirstPaint([&](const QWidget* w) { return w == &window; },
                         [] {
                           std::printf("painted=%.6f rss_kib=%ld\n", tarvolin::MonotonicSeconds(),
                                       tarvolin::PeakRssKib());
                           QCoreApplication::quit();
                         });
  window.show();
  return app.exec();
}
