// The program as main() starts it, measured: quits after the first painted
// frame of the main window and prints the time of that frame (shared
// monotonic clock) and the peak memory, for tools/bench_startup.py.
//   tarvolin_startup_probe            first paint only
//   tarvolin_startup_probe opened     then every page, document and window
//                                     opened once; the peak memory after it
//   tarvolin_startup_probe interact   then document openings and page
//                                     switches, each timed to its painted frame
#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "application.h"
#include "first_paint.h"
#include "frame_bar.h"
#include "start_up.h"
#include "unit_about.h"
#include "unit_apacheII_correct.h"
#include "unit_main.h"
#include "unit_rules.h"

namespace {

constexpr int kDocuments[] = {100, 200, 300, 400, 500, 600};

// Sees whether a widget has painted since the last reset.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* w) : widget_(w) { w->installEventFilter(this); }
  ~PaintWatch() override { widget_->removeEventFilter(this); }
  bool painted = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted = true;
    return false;
  }

 private:
  QWidget* widget_;
};

// Milliseconds from running `act` until `w` has painted (at most 5 s).
template <typename Act>
double msUntilPainted(QWidget* w, Act act) {
  PaintWatch watch(w);
  QElapsedTimer t;
  t.start();
  act();
  while (!watch.painted && t.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  return static_cast<double>(t.nsecsElapsed()) * 1e-6;
}

void openGroup(int group) {
  tarvolin::FrameBar* bar = frm_main->frame_bar;
  if (bar->state(group) != tarvolin::FrameBar::GroupState::Open) bar->clickTitle(group);
  while (bar->isAnimating()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void settle() {
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

// The viewer prepares its documents once the main window has painted: a user
// comes to them later than that.
// Milliseconds from the call (just after the first paint) until then.
double waitForPreparedDocuments() {
  QElapsedTimer t;
  t.start();
  while (!frm_rules->DocumentsPrepared() && t.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return static_cast<double>(t.nsecsElapsed()) * 1e-6;
}

void openEverything() {
  waitForPreparedDocuments();
  for (int group = 0; group < 3; ++group) {
    openGroup(group);
    settle();
  }
  for (int page = 1; page <= 8; ++page) {
    frm_main->SelectPage(page);
    settle();
  }
  for (int id : kDocuments) {
    tarvolin::Guarded([id] { frm_main->ShowDocument(id); });
    settle();
  }
  frm_rules->hide();
  frm_main->SelectPage(6);
  tarvolin::Guarded([] { frm_main->apacheII_cmb_15ButtonClick(); });
  settle();
  frm_apacheII_correct->hide();
  tarvolin::Guarded([] { frm_main->main_aboutClick(); });
  settle();
  frm_about->hide();
  settle();
}

void printSeries(const char* name, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%s min=%.2f median=%.2f max=%.2f n=%zu\n", name, ms.front(), ms[ms.size() / 2],
              ms.back(), ms.size());
}

void interact() {
  std::printf("documents_prepared_after_first_paint ms=%.2f\n", waitForPreparedDocuments());
  // First openings: each document into the viewer once.
  for (int id : kDocuments) {
    const double ms = msUntilPainted(frm_rules->rich_edit->viewport(), [id] {
      tarvolin::Guarded([id] { frm_main->ShowDocument(id); });
    });
    std::printf("document_first_%d ms=%.2f\n", id, ms);
  }
  for (int id : kDocuments) {
    std::vector<double> warm;
    for (int r = 0; r < 15; ++r) {
      const int other = id == 100 ? 200 : 100;
      tarvolin::Guarded([other] { frm_main->ShowDocument(other); });
      settle();
      warm.push_back(msUntilPainted(frm_rules->rich_edit->viewport(), [id] {
        tarvolin::Guarded([id] { frm_main->ShowDocument(id); });
      }));
    }
    char name[40];
    std::snprintf(name, sizeof name, "document_warm_%d", id);
    printSeries(name, warm);
    // The same document once more (the information button pressed again).
    std::vector<double> again;
    for (int r = 0; r < 15; ++r) {
      frm_rules->rich_edit->verticalScrollBar()->setValue(
          frm_rules->rich_edit->verticalScrollBar()->maximum());
      settle();
      again.push_back(msUntilPainted(frm_rules->rich_edit->viewport(), [id] {
        tarvolin::Guarded([id] { frm_main->ShowDocument(id); });
      }));
    }
    std::snprintf(name, sizeof name, "document_again_%d", id);
    printSeries(name, again);
  }
  frm_rules->hide();
  settle();

  // Page switches: every first selection, then every ordered pair.
  std::vector<double> first;
  for (int page = 1; page <= 8; ++page) {
    first.push_back(msUntilPainted(frm_main->pages, [page] { frm_main->SelectPage(page); }));
    settle();
  }
  printSeries("page_first_selection", first);
  std::vector<double> all;
  std::vector<double> sofaApache;
  for (int r = 0; r < 5; ++r)
    for (int from = 0; from <= 8; ++from)
      for (int to = 0; to <= 8; ++to) {
        if (from == to) continue;
        frm_main->SelectPage(from);
        settle();
        const double ms = msUntilPainted(frm_main->pages, [to] { frm_main->SelectPage(to); });
        all.push_back(ms);
        if ((from == 2 && to == 6) || (from == 6 && to == 2)) sofaApache.push_back(ms);
      }
  printSeries("page_switch_any", all);
  printSeries("page_switch_sofa_apache", sofaApache);
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "";
  tarvolin::Application app(argc, argv);
  tarvolin::SetErrorReporter(
      [](const QString& m) { std::fprintf(stderr, "error: %s\n", qPrintable(m)); });
  tarvolin::OnFirstPaint([](const QWidget* w) { return w == frm_main; },
                         [mode] {
                           const double painted = tarvolin::MonotonicSeconds();
                           const long rss = tarvolin::PeakRssKib();
                           if (std::strcmp(mode, "opened") == 0) {
                             openEverything();
                             std::printf("painted=%.6f rss_kib=%ld opened_rss_kib=%ld\n", painted,
                                         rss, tarvolin::PeakRssKib());
                           } else {
                             std::printf("painted=%.6f rss_kib=%ld\n", painted, rss);
                             if (std::strcmp(mode, "interact") == 0) interact();
                           }
                           std::fflush(stdout);
                           QCoreApplication::quit();
                         });
  tarvolin::StartApplication(app);
  const int rc = app.exec();
  DestroyApplicationWindows();
  return rc;
}
