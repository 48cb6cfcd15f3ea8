// The viewer prints and saves its document in the record's A4 layout, with
// the document's own fonts: by Ctrl+P and Ctrl+S and by its context menu.
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <algorithm>

#include "main_window_fixture.h"
#include "pdf_words.h"
#include "print_to_folder.h"
#include "record_menu.h"
#include "unit_rules.h"

namespace {

// The font families a PDF embeds, as pdffonts lists them, without the
// subset prefix.
QSet<QString> pdfFonts(const QString& path) {
  QSet<QString> out;
  const QStringList lines = popplerOutput(QStringLiteral("pdffonts"), {}, path).split('\n');
  for (const QString& line : lines.mid(2)) {
    QString name = line.section(' ', 0, 0, QString::SectionSkipEmpty);
    if (name.size() > 7 && name[6] == '+') name = name.mid(7);
    if (!name.isEmpty()) out << name;
  }
  return out;
}

class ViewerPrintTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(folder_.valid());
  }
  void TearDown() override {
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    MainWindowTest::TearDown();
  }
  // Opens a document as its page's button does, the viewer active.
  void open(void (Tfrm_main::*handler)()) {
    (frm_main->*handler)();
    ASSERT_TRUE(frm_rules->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_rules));
  }
  static void press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : frm_rules;
    QTest::keyClick(to, static_cast<Qt::Key>(key), modifiers);
  }
  QString path(const char* name) const { return folder_.path(name); }

  PrintToFolder folder_;
};

TEST_F(ViewerPrintTest, CtrlSSavesTheDocumentOnNumberedPagesInsideTheMargins) {
  open(&Tfrm_main::apacheII_btn_rulesClick);
  press(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
  EXPECT_EQ(folder_.proposed(),
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath("Acute_Physiology_And_Chronic_Health_Evaluation.pdf"));
  const PdfPages pdf = pdfWords(path("saved.pdf"));
  const int pages = static_cast<int>(pdf.sizes.size());
  ASSERT_GE(pages, 3);  // a long document
  expectInsideTheMargins(pdf);
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const QString text = pdf.pageText(page);
    EXPECT_TRUE(text.contains(tarvolin::PageNumberText(page, pages))) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("Tarvolin — справочный расчёт; решение принимает врач")));
    // The page number and the footer stand under all the text of the page.
    double number = 0, textBottom = 0;
    for (const PdfWord& w : pdf.words) {
      if (w.page != page) continue;
      if (w.text == QStringLiteral("стр.")) number = w.yMin;
    }
    for (const PdfWord& w : pdf.words)
      if (w.page == page && w.yMin < number - 1) textBottom = std::max(textBottom, w.yMax);
    EXPECT_GT(number, 0);
    EXPECT_LT(textBottom, number);
  }
  EXPECT_TRUE(pdf.pageText(1).startsWith("Acute Physiology And Chronic Health Evaluation"));
  QString all;
  for (int page = 1; page <= pages; ++page) all += pdf.pageText(page) + ' ';
  for (const char* heading : {"Описание", "Оцениваемые параметры", "Интерпретация"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(heading))) << heading;

  // The document's own fonts, as this machine resolves the families it
  // names, besides the footer's.
  const QSet<QString> fonts = pdfFonts(path("saved.pdf"));
  QSet<QString> named;
  const QTextDocument* doc = frm_rules->rich_edit->document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      // "Nimbus Roman [urw]": the family without its foundry, as the PDF
      // names it ("NimbusRoman-Regular").
      named << QFontInfo(it.fragment().charFormat().font())
                   .family()
                   .remove(QRegularExpression(QStringLiteral(" \\[.*\\]$")))
                   .remove(' ');
  ASSERT_FALSE(named.isEmpty());
  for (const QString& family : named)
    EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(),
                            [&](const QString& f) { return f.contains(family); }))
        << family.toStdString() << " not in "
        << QStringList(fonts.values()).join(", ").toStdString();
  // The view is untouched: its document keeps the view's width.
  EXPECT_EQ(doc->textWidth(), frm_rules->rich_edit->viewport()->width());
}

TEST_F(ViewerPrintTest, CtrlPPrintsTheSameLayout) {
  open(&Tfrm_main::gsc_btn_rulesClick);
  press(Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
  const PdfPages pdf = pdfWords(path("printed.pdf"));
  ASSERT_GE(pdf.sizes.size(), 1);
  expectInsideTheMargins(pdf);
  EXPECT_TRUE(pdf.pageText(1).startsWith("Glasgow Coma Score"));
  EXPECT_TRUE(pdf.pageText(1).contains(tarvolin::PageNumberText(1, pdf.sizes.size())));
}

// The zoom is the reader's, not the page's: a zoomed document prints as it
// does at 100 %.
TEST_F(ViewerPrintTest, AZoomedDocumentPrintsAsAt100) {
  open(&Tfrm_main::apacheII_btn_rulesClick);
  press(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(QFile::rename(path("saved.pdf"), path("normal.pdf")));
  for (int i = 0; i < 3; ++i) press(Qt::Key_Plus, Qt::ControlModifier);
  press(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
  const PdfPages normal = pdfWords(path("normal.pdf"));
  const PdfPages zoomed = pdfWords(path("saved.pdf"));
  ASSERT_GE(normal.sizes.size(), 3);
  ASSERT_EQ(zoomed.sizes.size(), normal.sizes.size());
  ASSERT_EQ(zoomed.words.size(), normal.words.size());
  for (qsizetype i = 0; i < normal.words.size(); ++i) {
    const PdfWord& n = normal.words[i];
    const PdfWord& z = zoomed.words[i];
    ASSERT_EQ(z.text, n.text) << i;
    EXPECT_EQ(z.page, n.page) << n.text.toStdString();
    EXPECT_NEAR(z.xMin, n.xMin, 0.01) << n.text.toStdString();
    EXPECT_NEAR(z.yMin, n.yMin, 0.01) << n.text.toStdString();
  }
}

TEST_F(ViewerPrintTest, TheContextMenuAddsPrintAndSaveWithTheirKeys) {
  open(&Tfrm_main::sofa_btn_rulesClick);
  QMenu* menu = OpenContextMenu(frm_rules->rich_edit->viewport());
  ASSERT_NE(menu, nullptr);
  QStringList items;
  QAction* save = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    items << a->text().section('\t', 0, 0) + ' ' + a->shortcut().toString();
    if (a->text() == QStringLiteral("Сохранить в PDF...")) save = a;
  }
  ASSERT_GE(items.size(), 2);
  EXPECT_EQ(items.mid(items.size() - 2),
            (QStringList{"Печать... Ctrl+P", "Сохранить в PDF... Ctrl+S"}));
  // The view's own items stay before them (Copy, Select all).
  EXPECT_GE(items.size(), 4);
  ASSERT_NE(save, nullptr);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(save).center());
  const PdfPages pdf = pdfWords(path("saved.pdf"));
  ASSERT_GE(pdf.sizes.size(), 1);
  EXPECT_TRUE(pdf.pageText(1).startsWith("Sepsis-related Organ Failure Assessments Score"));
}

}  // namespace
