// Renders the start page, every tool page and the other windows to PNG files,
// on whatever platform Qt runs (offscreen in `make screenshots`), and checks
// each picture's window for cut text: the tool fails if any text is cut.
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "application.h"
#include "find_bar.h"
#include "frame_bar.h"
#include "number_format.h"
#include "start_up.h"
#include "text_fit.h"
#include "unit_about.h"
#include "unit_apacheII_correct.h"
#include "unit_main.h"
#include "unit_rules.h"

namespace {

void settle() {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

bool failed = false;

void save(QWidget* w, const QDir& dir, const QString& name) {
  settle();
  const QString path = dir.filePath(name + QStringLiteral(".png"));
  if (!w->grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    failed = true;
    return;
  }
  tarvolin::TextFit fit;
  fit.check(w);
  std::printf("%s: %s", qPrintable(path), qPrintable(fit.report()));
  if (!fit.faults().isEmpty()) failed = true;
}

void openGroup(int group) {
  tarvolin::FrameBar* bar = frm_main->frame_bar;
  if (bar->state(group) != tarvolin::FrameBar::GroupState::Open) bar->clickTitle(group);
  while (bar->isAnimating()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  settle();
}

}  // namespace

int main(int argc, char** argv) {
  tarvolin::Application app(argc, argv);
  tarvolin::StartApplication(app);
  tarvolin::SetErrorReporter(
      [](const QString& m) { std::fprintf(stderr, "error: %s\n", qPrintable(m)); });
  const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
  QDir().mkpath(dir.path());

  frm_main->move(40, 40);  // keep the pointer off the bar: no hover highlight
  QCursor::setPos(0, 0);
  save(frm_main, dir, QStringLiteral("00_start"));

  openGroup(0);
  const char* pages[] = {nullptr,    "01_gcs",      "02_sofa", "03_mods", "04_saps",
                         "05_nihss", "06_apacheII", "07_calc", "08_kos"};
  for (int i = 1; i <= 8; ++i) {
    if (i == 7) openGroup(1);
    frm_main->SelectPage(i);
    save(frm_main, dir, QString::fromLatin1(pages[i]));
  }
  // A worked GCS entry.
  openGroup(0);
  frm_main->SelectPage(1);
  const char* lists[] = {"gcs_cmb_01", "gcs_cmb_02", "gcs_cmb_03"};
  for (const char* n : lists)
    frm_main->findChild<QComboBox*>(QString::fromLatin1(n))->setCurrentIndex(2);
  save(frm_main, dir, QStringLiteral("01_gcs_rated"));

  // APACHE II with every list on its longest answer (group headings, which
  // carry an icon, are no answers): the closed lists elide; with a correction
  // weight the page shows all three results.
  frm_main->SelectPage(6);
  for (QComboBox* c : frm_main->pages_apacheII->findChildren<QComboBox*>()) {
    int longest = -1;
    for (int i = 1; i < c->count(); ++i)
      if (c->itemIcon(i).isNull() &&
          (longest < 0 || c->itemText(i).size() > c->itemText(longest).size()))
        longest = i;
    if (longest > 0) c->setCurrentIndex(longest);
  }
  frm_main->findChild<QObject*>(QStringLiteral("apacheII_cmb_15"))
      ->setProperty("text", QStringLiteral("-2,108"));
  save(frm_main, dir, QStringLiteral("06_apacheII_rated"));

  openGroup(2);
  save(frm_main, dir, QStringLiteral("09_minicalcs"));

  tarvolin::Guarded([] { frm_main->gsc_btn_rulesClick(); });
  save(frm_rules, dir, QStringLiteral("10_viewer"));
  // Read as a user does: enlarged; at the opening size a word found (the
  // third of its matches current), then zoomed in on it.
  tarvolin::Guarded([] { frm_main->apacheII_btn_rulesClick(); });
  frm_rules->resize(980, 640);
  save(frm_rules, dir, QStringLiteral("10_viewer_enlarged"));
  frm_rules->resize(672, 313);
  frm_rules->OpenFindBar();
  frm_rules->find_bar->find_edit->insert(QStringLiteral("балл"));
  frm_rules->FindNext();
  frm_rules->FindNext();
  save(frm_rules, dir, QStringLiteral("10_viewer_find"));
  for (int i = 0; i < 3; ++i) frm_rules->ZoomIn();  // 150 %
  save(frm_rules, dir, QStringLiteral("10_viewer_zoomed"));
  frm_rules->ZoomReset();
  frm_rules->hide();
  tarvolin::Guarded([] { frm_main->main_aboutClick(); });
  save(frm_about, dir, QStringLiteral("11_about"));
  frm_about->hide();
  frm_apacheII_correct->show();
  save(frm_apacheII_correct, dir, QStringLiteral("12_apacheII_correct"));
  frm_apacheII_correct->hide();

  DestroyApplicationWindows();
  return failed ? 1 : 0;
}
