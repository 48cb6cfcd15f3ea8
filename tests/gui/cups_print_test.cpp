// A record printed on a real CUPS printer: run by tools/cups-print-check.sh
// (make cups-print-check), which starts a cupsd of its own with a cups-pdf
// queue that cannot print within 70 pt (24.7 mm) of the left edge and 50 pt
// of the bottom; elsewhere skipped. The printed page, read back, keeps inside
// both that area and the layout's margins.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "main_window_fixture.h"
#include "pdf_words.h"
#include "record_menu.h"

namespace {

class CupsPrintTest : public MainWindowTest {
 protected:
  void SetUp() override {
    printer_ = qEnvironmentVariable("TARVOLIN_CUPS_PRINTER");
    out_ = qEnvironmentVariable("TARVOLIN_CUPS_OUT");
    if (printer_.isEmpty() || out_.isEmpty())
      GTEST_SKIP() << "run by tools/cups-print-check.sh with a CUPS printer of its own";
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    if (!IsSkipped()) {
      tarvolin::SetPrintDialog(nullptr);
      tarvolin::SetRecordClock(nullptr);
      MainWindowTest::TearDown();
    }
  }
  QStringList pdfs() const {
    return QDir(out_).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
  }

  QString printer_;
  QString out_;
};

TEST_F(CupsPrintTest, TheRecordKeepsInsideThePrintersAreaAndTheMargins) {
  // cups-pdf's folder is the job owner's: what is there already stays.
  const QStringList before = pdfs();
  const auto printed = [&] {
    for (const QString& f : pdfs())
      if (!before.contains(f)) return f;
    return QString();
  };
  tarvolin::SetRecordClock([] { return QDateTime(QDate(2026, 12, 20), QTime(14, 5)); });
  tarvolin::SetPrintDialog([&](QPrinter& printer, QWidget*) {
    printer.setPrinterName(printer_);  // as chosen in the dialog
    EXPECT_TRUE(printer.isValid());
    return true;
  });
  rateApache();
  frm_main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
  QTest::keyClick(frm_main, Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();

  // cups-pdf writes the page once the job has passed its filters.
  ASSERT_TRUE(WaitUntil([&] { return !printed().isEmpty(); }, 60000)) << out_.toStdString();
  const QString path = QDir(out_).filePath(printed());
  // The page comes back from ghostscript with its text as Type 3 glyphs,
  // whose boxes pdftotext cannot tell: the ink on the rendered page is
  // measured instead (144 dpi: two pixels a point).
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString png = scratch.filePath(QStringLiteral("page"));
  QImage page;
  ASSERT_TRUE(WaitUntil(
      [&] {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("144"),
                           QStringLiteral("-png"), QStringLiteral("-singlefile"), path, png});
        return page.load(png + QStringLiteral(".png"));
      },
      30000));
  ASSERT_NEAR(page.width() / 2.0, 595, 1);  // A4
  ASSERT_NEAR(page.height() / 2.0, 842, 1);
  QRect ink;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 200) ink |= QRect(x, y, 1, 1);
  ASSERT_TRUE(ink.isValid());
  const double pt = 2.0;
  // Inside what the printer can print (70 pt left, 50 pt bottom) and the
  // layout's own margins elsewhere (15 mm), within a pixel of antialiasing.
  EXPECT_GE(ink.left() / pt, 70 - 1) << ink.left() / pt;
  EXPECT_LE((ink.bottom() + 1) / pt, 842 - 50 + 1) << (ink.bottom() + 1) / pt;
  EXPECT_GE(ink.top() / pt, tarvolin::kPrintMarginMm * kPointsPerMm - 1) << ink.top() / pt;
  EXPECT_LE((ink.right() + 1) / pt, 595 - tarvolin::kPrintMarginMm * kPointsPerMm + 1)
      << (ink.right() + 1) / pt;
  // The left edge is the printer's, not the layout's 20 mm (56.7 pt).
  EXPECT_LT(ink.left() / pt, 70 + 4);
  QFile::remove(path);
}

}  // namespace
