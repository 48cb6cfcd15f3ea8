// Print and PDF from the page's menu: the file dialog and the print dialog
// are replaced, everything else runs as for the user; the PDF is read back
// with pdftotext.
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "main_window_fixture.h"
#include "record_menu.h"

namespace {

QString pdfText(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
  return QString::fromUtf8(p.readAllStandardOutput());
}

bool isPdf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

class RecordPdfTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    tarvolin::SetRecordClock([] { return QDateTime(QDate(2026, 12, 20), QTime(14, 5)); });
    tarvolin::SetPdfFileChooser([this](QWidget*, const QString& proposed) {
      proposed_ = proposed;
      ++dialogs_;
      return chosen_;
    });
    tarvolin::SetPrintDialog([this](QPrinter& printer, QWidget*) {
      ++dialogs_;
      if (chosen_.isEmpty()) return false;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(chosen_);
      return true;
    });
  }
  void TearDown() override {
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    tarvolin::SetRecordClock(nullptr);
    tarvolin::SetPdfFileChooser(nullptr);
    tarvolin::SetPrintDialog(nullptr);
    MainWindowTest::TearDown();
  }

  // Right-click on the page's header and pick an item of its menu.
  void chooseFromMenu(const char* on, const QString& item) {
    QWidget* w = find<QWidget>(on);
    ASSERT_NE(w, nullptr);
    const QPoint at = w->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) {
      if (a->text() == item) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        return;
      }
    }
    FAIL() << "no menu item " << item.toStdString();
  }
  QStringList filesInDir() const { return QDir(dir_.path()).entryList(QDir::Files); }

  QTemporaryDir dir_;
  QString chosen_;
  QString proposed_;
  int dialogs_ = 0;
};

TEST_F(RecordPdfTest, SavedPdfHoldsTheTitleTheTableAndTheResults) {
  rateApache();
  chosen_ = dir_.filePath(QStringLiteral("apache.pdf"));
  chooseFromMenu("apacheII_label_01", QStringLiteral("Сохранить в PDF..."));

  EXPECT_EQ(proposed_, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                           .filePath(QStringLiteral("APACHE_II_2026-12-20_14-05.pdf")));
  ASSERT_TRUE(isPdf(chosen_));
  EXPECT_EQ(filesInDir(), QStringList{"apache.pdf"});  // no temporary file left
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
  const QString text = pdfText(chosen_);
  for (const char* line :
       {"APACHE II", "Шкала оценки острых и хронических функциональных изменений",
        "20.12.2026 14:05", "Возраст", "от 45 до 54 лет (2)", "Оценка по APACHE II: 25 баллов",
        "Риск смерти: 53,32%", "Риск смерти (скорректированный): 12,19%",
        "Tarvolin — справочный расчёт; решение принимает врач"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

TEST_F(RecordPdfTest, CancelledDialogWritesNothing) {
  frm_main->SelectPage(2);
  chooseFromMenu("sofa_label_01", QStringLiteral("Сохранить в PDF..."));
  chooseFromMenu("sofa_label_01", QStringLiteral("Печать..."));
  EXPECT_EQ(dialogs_, 2);
  EXPECT_TRUE(filesInDir().isEmpty());
  EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(RecordPdfTest, UnwritableFolderGivesTheMessageAndNoFile) {
  frm_main->SelectPage(2);
  // A folder that is a regular file: no write succeeds there, not even as root.
  QFile blocker(dir_.filePath(QStringLiteral("folder")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  chosen_ = dir_.filePath(QStringLiteral("folder/sofa.pdf"));
  chooseFromMenu("sofa_label_01", QStringLiteral("Сохранить в PDF..."));

  ASSERT_EQ(errors_.size(), 1);
  EXPECT_TRUE(errors_[0].startsWith(QStringLiteral("Не удалось сохранить файл «%1»").arg(chosen_)))
      << errors_[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(chosen_));
  EXPECT_EQ(filesInDir(), QStringList{"folder"});
}

TEST_F(RecordPdfTest, PrintLaysOutTheSameRecord) {
  frm_main->SelectPage(8);
  chosen_ = dir_.filePath(QStringLiteral("printed.pdf"));
  chooseFromMenu("kos_label_abbr", QStringLiteral("Печать..."));
  ASSERT_TRUE(isPdf(chosen_));
  const QString text = pdfText(chosen_);
  for (const char* line : {"ABB", "Кислотно-основной баланс", "Образец крови", "Артериальная",
                           "Объем натрия гидрокарбоната: 0 ml",
                           "Tarvolin — справочный расчёт; решение принимает врач"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

}  // namespace
