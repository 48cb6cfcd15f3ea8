// Print and PDF from the page's menu: the file dialog and the print dialog
// are replaced, everything else runs as for the user; the PDF is read back
// with pdftotext.
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "main_window_fixture.h"
#include "pdf_words.h"
#include "print_layout.h"
#include "print_to_folder.h"
#include "record_menu.h"
#include "record_output.h"

namespace {

QString pdfText(const QString& path) {
  const QString text = pdfToText(QStringLiteral("-layout"), path);
  return text.isEmpty() ? QStringLiteral("<pdftotext failed>") : text;
}

bool isPdf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

class RecordPdfTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(print_.valid());
    tarvolin::SetRecordClock([] { return QDateTime(QDate(2026, 12, 20), QTime(14, 5)); });
  }
  void TearDown() override {
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    tarvolin::SetRecordClock(nullptr);
    MainWindowTest::TearDown();
  }

  // The file both dialogs answer, in the test's folder.
  QString choose(const char* name) {
    const QString path = print_.path(name);
    print_.answer(path);
    return path;
  }

  // Right-click on the page's header and pick an item of its menu.
  void chooseFromMenu(const char* on, const QString& item) {
    QWidget* w = find<QWidget>(on);
    ASSERT_NE(w, nullptr);
    QMenu* menu = OpenContextMenu(w);
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) {
      if (a->text() == item) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        return;
      }
    }
    FAIL() << "no menu item " << item.toStdString();
  }
  QStringList filesInDir() const { return QDir(print_.folder()).entryList(QDir::Files); }

  PrintToFolder print_;
};

TEST_F(RecordPdfTest, SavedPdfHoldsTheTitleTheTableAndTheResults) {
  rateApache();
  const QString chosen = choose("apache.pdf");
  chooseFromMenu("apacheII_label_01", QStringLiteral("Сохранить в PDF..."));

  EXPECT_EQ(print_.proposed(),
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath(QStringLiteral("APACHE_II_2026-12-20_14-05.pdf")));
  ASSERT_TRUE(isPdf(chosen));
  EXPECT_EQ(filesInDir(), QStringList{"apache.pdf"});  // no temporary file left
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
  const QString text = pdfText(chosen);
  for (const char* line :
       {"APACHE II", "Шкала оценки острых и хронических функциональных изменений",
        "20.12.2026 14:05", "Возраст", "от 45 до 54 лет (2)", "Оценка по APACHE II: 25 баллов",
        "Риск смерти: 53,32%", "Риск смерти (скорректированный): 12,19%",
        "Tarvolin — справочный расчёт; решение принимает врач"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

TEST_F(RecordPdfTest, CancelledDialogWritesNothing) {
  frm_main->SelectPage(2);
  print_.answer(QString());
  chooseFromMenu("sofa_label_01", QStringLiteral("Сохранить в PDF..."));
  chooseFromMenu("sofa_label_01", QStringLiteral("Печать..."));
  EXPECT_EQ(print_.dialogs(), 2);
  EXPECT_TRUE(filesInDir().isEmpty());
  EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(RecordPdfTest, UnwritableFolderGivesTheMessageAndNoFile) {
  frm_main->SelectPage(2);
  // A folder that is a regular file: no write succeeds there, not even as root.
  QFile blocker(print_.path("folder"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString chosen = choose("folder/sofa.pdf");
  chooseFromMenu("sofa_label_01", QStringLiteral("Сохранить в PDF..."));

  ASSERT_EQ(errors_.size(), 1);
  EXPECT_TRUE(errors_[0].startsWith(QStringLiteral("Не удалось сохранить файл «%1»").arg(chosen)))
      << errors_[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(chosen));
  EXPECT_EQ(filesInDir(), QStringList{"folder"});
}

TEST_F(RecordPdfTest, PrintLaysOutTheSameRecord) {
  frm_main->SelectPage(8);
  const QString chosen = choose("printed.pdf");
  chooseFromMenu("kos_label_abbr", QStringLiteral("Печать..."));
  ASSERT_TRUE(isPdf(chosen));
  const QString text = pdfText(chosen);
  for (const char* line : {"ABB", "Кислотно-основной баланс", "Образец крови", "Артериальная",
                           "Объем натрия гидрокарбоната: 0 ml",
                           "Tarvolin — справочный расчёт; решение принимает врач"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

// The record on paper: inside the margins, body text of 10 to 11 points,
// lines to fill in above the table, "Врач:" below the results, the page
// numbered above the footer.
TEST_F(RecordPdfTest, OnePageRecordIsAChartPageInsideItsMargins) {
  rateApache();
  const QString chosen = choose("apache.pdf");
  chooseFromMenu("apacheII_label_01", QStringLiteral("Сохранить в PDF..."));
  const PdfPages pdf = pdfWords(chosen);
  ASSERT_EQ(pdf.sizes.size(), 1);
  expectInsideTheMargins(pdf);
  const QString text = pdf.pageText(1);
  for (const char* line : {"APACHE II", "20.12.2026 14:05", "Пациент:", "№ истории болезни:",
                           "Отделение:", "Показатель Значение", "Возраст от 45 до 54 лет (2)",
                           "Риск смерти (скорректированный): 12,19%", "Врач:", "стр. 1 из 1",
                           "Tarvolin — справочный расчёт; решение принимает врач"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
  // In order: the lines to fill in, the table, the results, the doctor, the
  // page number, the footer.
  const auto top = [&](const char* word) {
    const QList<PdfWord> found = pdf.find(QString::fromUtf8(word));
    return found.isEmpty() ? -1.0 : found.first().yMin;
  };
  EXPECT_LT(top("Пациент:"), top("Отделение:"));
  EXPECT_LT(top("Отделение:"), top("Показатель"));
  EXPECT_LT(top("Показатель"), top("Возраст"));
  EXPECT_LT(top("Возраст"), top("Врач:"));
  EXPECT_LT(top("Врач:"), top("стр."));
  EXPECT_LT(top("стр."), top("Tarvolin"));
  // Body text of 10 to 11 points. pdftotext makes a word as high as its
  // font's line at its size, by bounds of its own on the font's ascent, so
  // the body is measured against the page number, in the same font at 9
  // points. (In the PDF's text matrix the body is 46 pixels at 300 dpi: 11.)
  const QList<PdfWord> body = pdf.find(QStringLiteral("Возраст"));
  const QList<PdfWord> number = pdf.find(QStringLiteral("стр."));
  ASSERT_EQ(body.size(), 1);
  ASSERT_EQ(number.size(), 1);
  const double points = 9 * (body[0].yMax - body[0].yMin) / (number[0].yMax - number[0].yMin);
  EXPECT_GE(points, 9.95);
  EXPECT_LE(points, 11.05);
}

TEST_F(RecordPdfTest, TwoPageRecordRepeatsTheHeadingRowAndWrapsLongAnswers) {
  tarvolin::AssessmentRecord record;
  record.abbreviation = "SAPS II";
  record.titleLines = {"Simplified Acute Physiological Score"};
  record.time = {2026, 12, 20, 14, 5};
  const std::string longAnswer =
      "очень длинный ответ, который не помещается в одну строку столбца и поэтому переносится "
      "внутри своего столбца на следующие строки, не выходя за поля страницы (3)";
  for (int i = 1; i <= 40; ++i)
    record.inputs.push_back({"Параметр " + std::to_string(i), i == 3 ? longAnswer : "ответ (1)"});
  record.results = {"Оценка по SAPS II: 40 баллов"};
  const QString path = print_.path("long.pdf");
  ASSERT_EQ(tarvolin::WriteRecordPdf(record, path), QString());

  const PdfPages pdf = pdfWords(path);
  ASSERT_EQ(pdf.sizes.size(), 2);
  expectInsideTheMargins(pdf);
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    const QString text = pdf.pageText(page);
    EXPECT_TRUE(text.contains(QStringLiteral("Показатель Значение"))) << text.toStdString();
    EXPECT_TRUE(text.contains(tarvolin::PageNumberText(page, 2))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("решение принимает врач")));
  }
  // The heading row stands above the rows on the second page too.
  const QList<PdfWord> headings = pdf.find(QStringLiteral("Показатель"));
  ASSERT_EQ(headings.size(), 2);
  int rowsOnPage2 = 0;
  for (const PdfWord& w : pdf.words) {
    if (w.page == 2 && w.text == QStringLiteral("Параметр")) {
      EXPECT_GT(w.yMin, headings[1].yMax);
      ++rowsOnPage2;
    }
  }
  EXPECT_GT(rowsOnPage2, 0);
  EXPECT_TRUE(pdf.pageText(2).contains(QStringLiteral("Врач:")));
  EXPECT_TRUE(pdf.pageText(2).contains(QStringLiteral("Оценка по SAPS II: 40 баллов")));

  // The long answer wraps onto lines of its own column.
  const QList<PdfWord> column = pdf.find(QStringLiteral("Значение"));
  ASSERT_FALSE(column.isEmpty());
  QSet<int> lines;
  for (const QString& word : QString::fromStdString(longAnswer).split(' ')) {
    const QList<PdfWord> found = pdf.find(word);
    ASSERT_FALSE(found.isEmpty()) << word.toStdString();
    for (const PdfWord& w : found) {
      EXPECT_GE(w.xMin, column[0].xMin - 0.5) << word.toStdString();
      lines << qRound(w.yMin);
    }
  }
  EXPECT_GE(lines.size(), 3);
}

}  // namespace
