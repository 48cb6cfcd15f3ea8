// Opening and closing the mini-calculators through the navigation bar, as a
// user would, 3,000 times: the heap must stay flat (each closing destroys its
// frame; icons are shared, not rendered anew for every frame). Prints the
// growth of the heap in use per cycle and in total, the growth of the number
// of widgets (none), and the time of a cycle.
#ifdef TARVOLIN_WITH_GUI

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include "bench_application.h"
#include "frame_bar.h"
#include "unit_main.h"

namespace {

constexpr int kCycles = 3000;
constexpr int kWarmUpCycles = 20;  // first renders, caches of fonts and styles
constexpr int kMiniCalcs = 2;      // the group of the mini-calculators
constexpr int kAnimationMs = 1;

// Bytes of the heap in use, small and mapped blocks alike.
double heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

void settle(tarvolin::FrameBar& bar) {
  QElapsedTimer t;
  t.start();
  while (bar.isAnimating() && t.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // A closed frame is deleted later; paint what is shown now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  frm_main->repaint();
}

void cycle(tarvolin::FrameBar& bar) {
  bar.clickTitle(kMiniCalcs);
  settle(bar);
  bar.clickTitle(kMiniCalcs);
  settle(bar);
}

void BM_MiniCalcsOpenClose(benchmark::State& state) {
  EnsureBenchApplication();
  tarvolin::OpenMainWindow();
  tarvolin::FrameBar& bar = *frm_main->frame_bar;
  bar.setAnimationDuration(kAnimationMs);
  for (int i = 0; i < kWarmUpCycles; ++i) cycle(bar);
  malloc_trim(0);
  const double before = heapInUse();
  const auto widgetsBefore = QApplication::allWidgets().size();
  for (auto _ : state) cycle(bar);
  malloc_trim(0);
  const double growth = heapInUse() - before;
  state.counters["widget_growth"] =
      static_cast<double>(QApplication::allWidgets().size() - widgetsBefore);
  state.counters["growth_per_cycle_B"] = growth / static_cast<double>(state.iterations());
  state.counters["growth_total_kB"] = growth / 1024.0;
  DestroyApplicationWindows();
}

BENCHMARK(BM_MiniCalcsOpenClose)->Iterations(kCycles)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
