// The cut-text check itself: each kind of cut text it must see, nothing where
// the text fits, and the program's own check of its first frame
// (--check-text-fit), which writes its report to a file.
#include "text_fit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "eliding_combo_box.h"
#include "first_frame_check.h"
#include "main_window_fixture.h"

namespace {

// The first test builds each kind of widget twice, too narrow and with room, and expects from
// TextFit exactly one fault in the row's words, or none. The second feeds command lines to
// TextFitReportFile. The fixture then runs the check on the real main window: it sets up the
// check, asks for a repaint and reads the report once the file exists.
const QString kText = QStringLiteral("более или равно 160 мм рт. ст.");

struct CutCase {
  const char* what;
  // Puts a widget showing kText into `parent`, `narrow` or with room.
  std::function<QWidget*(QWidget* parent, bool narrow)> make;
  const char* how;  // what the fault says
};

// Measured in the widget's own font, so the widths in the cases follow whatever font the platform
// gives.
int textWidth(const QWidget* w) { return w->fontMetrics().horizontalAdvance(kText); }

const CutCase kCuts[] = {
    {"label",
     [](QWidget* p, bool narrow) {
       auto* l = new QLabel(kText, p);
       l->resize(narrow ? textWidth(l) - 10 : textWidth(l) + 10, 20);
       return l;
     },
     "needs"},
    {"button",
     [](QWidget* p, bool narrow) {
       auto* b = new QPushButton(kText, p);
       // The size hint already includes the frame and padding, so the full hint is enough and 10
       // pixels less cuts the text.
       b->resize(b->sizeHint().width() - (narrow ? 10 : 0), b->sizeHint().height());
       return b;
     },
     "needs"},
    {"field",
     [](QWidget* p, bool narrow) {
       auto* e = new QLineEdit(kText, p);
       // The bare text width is too little here, because the field's frame and margins take part
       // of it; 20 more pixels cover them.
       e->resize(narrow ? textWidth(e) : textWidth(e) + 20, 22);
       return e;
     },
     "the field has"},
    {"scale list whose ellipsis cuts the range",
     [](QWidget* p, bool narrow) {
       auto* c = new tarvolin::ElidingComboBox(p);
       c->addItem(kText);
       c->resize(narrow ? c->chromeWidth() + textWidth(c) / 4 : c->chromeWidth() + textWidth(c) + 4,
                 24);
       return c;
     },
     "cuts its range"},
    {"child outside its parent",
     [](QWidget* p, bool narrow) {
       auto* l = new QLabel(QStringLiteral("160"), p);
       // Only the position changes, not the size: in a parent 600 wide the narrow label spans 590
       // to 630, 30 pixels past the edge.
       l->setGeometry(narrow ? p->width() - 10 : 0, 0, 40, 20);
       return l;
     },
     "outside its parent"},
};

TEST(TextFitTest, SeesEachKindOfCutTextAndNothingWhereTheTextFits) {
  for (const CutCase& c : kCuts) {
    for (const bool narrow : {true, false}) {
      QWidget parent;
      parent.resize(600, 100);
      QWidget* w = c.make(&parent, narrow);
      w->setObjectName(QStringLiteral("probe"));
      // Shown after the child is made, since a child added to a visible parent stays hidden until
      // shown itself.
      parent.show();
      tarvolin::TextFit fit;
      fit.check(&parent);
      if (!narrow) {
        EXPECT_TRUE(fit.faults().isEmpty()) << c.what << fit.report().toStdString();
        continue;
      }
      // ASSERT, not EXPECT: first() below must not run on an empty list.
      ASSERT_EQ(fit.faults().size(), 1) << c.what << fit.report().toStdString();
      const QString fault = fit.faults().first();
      EXPECT_TRUE(fault.startsWith(QStringLiteral("probe ("))) << fault.toStdString();
      EXPECT_TRUE(fault.contains(QString::fromUtf8(c.how)))
          << c.what << ": " << fault.toStdString();
      EXPECT_TRUE(fit.report().startsWith(QStringLiteral("1 cut\n  probe ("))) << c.what;
    }
  }
}

TEST(TextFitTest, FindsTheReportFileInTheCommandLine) {
  // The name may follow "=" or be the next argument; with neither, the result is empty.
  const struct {
    QStringList arguments;
    QString file;
  } cases[] = {
      {{"tarvolin", "--check-text-fit=C:\\Отчёт о тексте.txt"}, "C:\\Отчёт о тексте.txt"},
      {{"tarvolin", "-platform", "windows", "--check-text-fit", "/tmp/a b.txt"}, "/tmp/a b.txt"},
      {{"tarvolin", "--check-text-fit"}, ""},
      {{"tarvolin"}, ""},
      // The program's own name is no option.
      {{"--check-text-fit=x"}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tarvolin::TextFitReportFile(c.arguments), c.file)
        << c.arguments.join(' ').toStdString();
}

class FirstFrameCheckTest : public MainWindowTest {
 protected:
  // The report the check writes once the main window paints its next frame.
  QString reportOfNextFrame() {
    const QString file = dir_.filePath(QStringLiteral("текст.txt"));
    // The wait below ends as soon as the file exists, so a report left by an earlier call would be
    // read as the new one.
    QFile::remove(file);
    tarvolin::CheckTextFitOnFirstFrame(
        {QStringLiteral("tarvolin"), QStringLiteral("--check-text-fit"), file});
    // update() only queues a paint for the event loop, so the check is already set up when the
    // frame is drawn.
    frm_main->update();
    if (!WaitUntil([&] { return QFile::exists(file); }, 10000))
      return QStringLiteral("<no report>");
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<unreadable>");
    return QString::fromUtf8(f.readAll());
  }
  QTemporaryDir dir_;
};

TEST_F(FirstFrameCheckTest, ReportsTheStartPageWholeAndACutButtonByName) {
  EXPECT_EQ(reportOfNextFrame(), QStringLiteral("0 cut\n"));
  // The clean report above ties the single fault to this change; a fixed width also keeps a layout
  // from widening the button again.
  frm_main->main_about->setFixedWidth(12);
  const QString report = reportOfNextFrame();
  EXPECT_TRUE(report.startsWith(QStringLiteral("1 cut\n  frm_main/"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("main_about (")) &&
              report.contains(frm_main->main_about->text()))
      << report.toStdString();
}

}  // namespace
