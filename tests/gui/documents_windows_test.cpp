#include <QHash>
#include <QImage>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>

#include "main_window_fixture.h"
#include "reference_document.h"
#include "unit_about.h"
#include "unit_rules.h"

namespace {

QString firstLine(const QTextBrowser* edit) {
  return edit->document()->toPlainText().section(QChar('\n'), 0, 0, QString::SectionSkipEmpty);
}

int occurrences(const QTextBrowser* edit, const QString& what) {
  return edit->document()->toPlainText().count(what);
}

bool hasTable(const QTextDocument* doc) {
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    QTextCursor c(b);
    if (c.currentTable()) return true;
  }
  return false;
}

using ViewerTest = MainWindowTest;

TEST_F(ViewerTest, InformationButtonShowsTheGcsDocumentOnceFromItsBeginning) {
  openGcs();
  click("gsc_btn_rules");
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
  ASSERT_TRUE(frm_rules->isVisible());
  EXPECT_EQ(frm_rules->windowTitle(), "Сведения...");
  EXPECT_EQ(frm_rules->size(), QSize(672, 313));
  // The text across the top, the Close button at the bottom right under it.
  EXPECT_EQ(frm_rules->rich_edit->geometry(), QRect(0, 0, 672, 257));
  const QRect close = frm_rules->btn_close->geometry();
  EXPECT_EQ(close.size(), QSize(169, 41));
  EXPECT_GT(close.top(), 257);
  EXPECT_GT(close.left(), 672 / 2);
  EXPECT_TRUE(frm_rules->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(firstLine(frm_rules->rich_edit), "Glasgow Coma Score");
  EXPECT_TRUE(hasTable(frm_rules->rich_edit->document()));
  const int once = occurrences(frm_rules->rich_edit, "Оцениваемые параметры");
  EXPECT_EQ(once, 1);

  // Scroll away, press again: the content is replaced, not appended, and
  // shown from its beginning.
  frm_rules->rich_edit->verticalScrollBar()->setValue(
      frm_rules->rich_edit->verticalScrollBar()->maximum());
  click("gsc_btn_rules");
  EXPECT_EQ(occurrences(frm_rules->rich_edit, "Оцениваемые параметры"), 1);
  EXPECT_EQ(frm_rules->rich_edit->verticalScrollBar()->value(), 0);
  EXPECT_EQ(frm_rules->rich_edit->textCursor().position(), 0);
  // The page that asked is unchanged.
  EXPECT_EQ(frm_main->PageIndex(), 1);
  EXPECT_EQ(text("gcs_label_res"), "Оценка по GCS: не хвататет данных");
}

TEST_F(ViewerTest, TheSameDocumentAgainShowsFromItsBeginningWithoutTheSelection) {
  tarvolin::Guarded([] { frm_main->apacheII_btn_rulesClick(); });
  QTextBrowser* viewer = frm_rules->rich_edit;
  const QString text = viewer->toPlainText();
  viewer->selectAll();
  viewer->verticalScrollBar()->setValue(viewer->verticalScrollBar()->maximum());
  ASSERT_GT(viewer->verticalScrollBar()->value(), 0);
  tarvolin::Guarded([] { frm_main->apacheII_btn_rulesClick(); });
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
  EXPECT_EQ(frm_rules->rich_edit->toPlainText(), text);
  EXPECT_FALSE(frm_rules->rich_edit->textCursor().hasSelection());
  EXPECT_EQ(frm_rules->rich_edit->textCursor().position(), 0);
  EXPECT_EQ(frm_rules->rich_edit->verticalScrollBar()->value(), 0);
  // Another document in between, then this one: read anew, from its start.
  tarvolin::Guarded([] { frm_main->gsc_btn_rulesClick(); });
  EXPECT_EQ(firstLine(frm_rules->rich_edit), "Glasgow Coma Score");
  tarvolin::Guarded([] { frm_main->apacheII_btn_rulesClick(); });
  EXPECT_EQ(frm_rules->rich_edit->toPlainText(), text);
  EXPECT_EQ(frm_rules->rich_edit->verticalScrollBar()->value(), 0);
}

// The viewer keeps each document it has read; one handed back must look and
// behave as at its first showing.
TEST_F(ViewerTest, ADocumentShownAgainAfterAnotherLooksAsAtItsFirstShowing) {
  tarvolin::Guarded([] { frm_main->apacheII_btn_rulesClick(); });
  QTextBrowser* viewer = frm_rules->rich_edit;
  const QImage first = viewer->grab().toImage();
  const QString text = viewer->toPlainText();
  const QFont font = viewer->document()->defaultFont();
  viewer->selectAll();
  viewer->verticalScrollBar()->setValue(viewer->verticalScrollBar()->maximum());
  tarvolin::Guarded([] { frm_main->gsc_btn_rulesClick(); });
  EXPECT_EQ(firstLine(viewer), "Glasgow Coma Score");
  EXPECT_FALSE(viewer->textCursor().hasSelection());
  EXPECT_EQ(viewer->verticalScrollBar()->value(), 0);
  tarvolin::Guarded([] { frm_main->apacheII_btn_rulesClick(); });
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
  EXPECT_EQ(viewer->toPlainText(), text);
  EXPECT_EQ(viewer->document()->defaultFont(), font);
  EXPECT_FALSE(viewer->textCursor().hasSelection());
  EXPECT_EQ(viewer->textCursor().position(), 0);
  EXPECT_EQ(viewer->verticalScrollBar()->value(), 0);
  EXPECT_EQ(viewer->grab().toImage(), first);
  // Still a read-only view that selects.
  QTest::keyClick(viewer, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(viewer->textCursor().selectedText().size(), text.size());
  QTest::keyClicks(viewer, "abc");
  EXPECT_EQ(viewer->toPlainText(), text);
}

// The documents read ahead after start-up are the documents a load gives.
TEST_F(ViewerTest, DocumentsReadAheadAreTheDocumentsALoadGives) {
  ASSERT_TRUE(WaitUntil([] { return frm_rules->DocumentsPrepared(); }));
  QFont font(QStringLiteral("MS Sans Serif"));  // the viewer's, as it makes its view
  font.setPixelSize(11);
  for (int id : {100, 200, 300, 400, 500, 600}) {
    SCOPED_TRACE(id);
    tarvolin::Guarded([id] { frm_main->ShowDocument(id); });
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
    QTextBrowser* fresh = tarvolin::MakeDocumentView(nullptr, font);
    ASSERT_TRUE(tarvolin::LoadDocument(id, *fresh));
    EXPECT_EQ(frm_rules->rich_edit->document()->toHtml(), fresh->document()->toHtml());
    EXPECT_EQ(frm_rules->rich_edit->document()->defaultFont(), font);
    EXPECT_EQ(frm_rules->rich_edit->textCursor().position(), 0);
    EXPECT_EQ(frm_rules->rich_edit->verticalScrollBar()->value(), 0);
    delete fresh;
  }
}

struct Doc {
  void (Tfrm_main::*handler)();
  const char* title;
};

const Doc kDocs[] = {
    {&Tfrm_main::gsc_btn_rulesClick, "Glasgow Coma Score"},
    {&Tfrm_main::nihss_btn_rulesClick, "National Institute of Health Stroke Scale"},
    {&Tfrm_main::sofa_btn_rulesClick, "Sepsis-related Organ Failure Assessments Score"},
    {&Tfrm_main::mods_btn_rulesClick, "Multiple Organ Dysfunction Score"},
    {&Tfrm_main::saps_btn_rulesClick, "Simplified Acute Physiological Score"},
    {&Tfrm_main::apacheII_btn_rulesClick, "Acute Physiology And Chronic Health Evaluation"},
};

TEST_F(ViewerTest, EachInformationHandlerReplacesTheContentOfTheOneViewer) {
  for (const Doc& d : kDocs) {
    tarvolin::Guarded([&] { (frm_main->*d.handler)(); });
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
    EXPECT_TRUE(frm_rules->isVisible());
    EXPECT_EQ(firstLine(frm_rules->rich_edit), QString::fromUtf8(d.title));
    EXPECT_EQ(occurrences(frm_rules->rich_edit, "Интерпретация"), 1);
  }
}

TEST_F(ViewerTest, ViewerIsReadOnlyAndCloseOnlyHidesIt) {
  tarvolin::Guarded([] { frm_main->gsc_btn_rulesClick(); });
  const QString before = frm_rules->rich_edit->toPlainText();
  frm_rules->rich_edit->setFocus();
  QTest::keyClicks(frm_rules->rich_edit, "abc");
  QTest::keyClick(frm_rules->rich_edit, Qt::Key_Delete);
  EXPECT_EQ(frm_rules->rich_edit->toPlainText(), before);
  EXPECT_TRUE(frm_rules->rich_edit->isReadOnly());
  QTest::mouseClick(frm_rules->btn_close, Qt::LeftButton);
  EXPECT_FALSE(frm_rules->isVisible());
  EXPECT_EQ(frm_rules->rich_edit->toPlainText(), before);
  // Shown again by the next information button, with the new document.
  tarvolin::Guarded([] { frm_main->sofa_btn_rulesClick(); });
  EXPECT_TRUE(frm_rules->isVisible());
  EXPECT_EQ(firstLine(frm_rules->rich_edit), "Sepsis-related Organ Failure Assessments Score");
}

// The load reports its own failure: no exception leaves the handler, so none
// unwinds through Qt's event delivery.
TEST_F(ViewerTest, MissingDocumentIsReportedAndTheViewerIsNotShown) {
  EXPECT_NO_THROW(frm_main->ShowDocument(999));
  ASSERT_EQ(errors_.size(), 1);
  EXPECT_EQ(errors_[0],
            "Не удалось открыть справку (документ 999): файл не найден.\n"
            "Причина: нет файла «:/documents/999.rtf».");
  EXPECT_FALSE(frm_rules->isVisible());
}

// The last resort: an exception leaving any event handler reaches the one
// error handler. (Sent as an event of its own: an exception unwinding through
// the delivery of a mouse event leaks Qt's copy of the event's points.)
class ThrowingObject : public QObject {
 public:
  static constexpr QEvent::Type kThrow = QEvent::User;

 protected:
  bool event(QEvent* e) override {
    if (e->type() == kThrow) throw std::runtime_error("сбой обработчика");
    return QObject::event(e);
  }
};

TEST_F(ViewerTest, ApplicationReportsAnExceptionThatLeavesAnEventHandler) {
  ThrowingObject o;
  QEvent e(ThrowingObject::kThrow);
  QCoreApplication::sendEvent(&o, &e);
  ASSERT_EQ(errors_.size(), 1);
  EXPECT_EQ(errors_[0], "Непредвиденная ошибка программы.\nПричина: сбой обработчика");
}

using AboutTest = MainWindowTest;

TEST_F(AboutTest, AboutShowsTheBibliographyOnceFromItsFirstEntryAndIsModal) {
  for (int round = 0; round < 2; ++round) {
    click("main_about");
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
    ASSERT_TRUE(frm_about->isVisible());
    EXPECT_TRUE(frm_about->isModal() || frm_about->windowModality() == Qt::ApplicationModal);
    EXPECT_EQ(frm_about->size(), QSize(688, 358));
    const QString text = frm_about->rich_edit->toPlainText();
    EXPECT_TRUE(text.trimmed().startsWith("Автор:")) << text.left(40).toStdString();
    EXPECT_EQ(text.count("ISBN:"), 9);
    EXPECT_EQ(frm_about->rich_edit->verticalScrollBar()->value(), 0);
    // The main window takes no input while the About window is open.
    EXPECT_EQ(QApplication::activeModalWidget(), frm_about);
    // Closed once by Escape, as a dialog is, and once by "Закрыть".
    if (round == 0)
      QTest::keyClick(frm_about, Qt::Key_Escape);
    else
      QTest::mouseClick(frm_about->kos_btn_close, Qt::LeftButton);
    EXPECT_FALSE(frm_about->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  EXPECT_EQ(frm_about->kos_label_01->text(), "О программе...");
  EXPECT_EQ(frm_about->sLabelFX1->text(), "[автор]");
  EXPECT_EQ(frm_about->sLabelFX2->text(), "[книги]");
  EXPECT_TRUE(frm_about->rich_edit->isReadOnly());
}

// The bibliography box has the light blue background and black text of the
// program's lists; the most frequent colour of its rendering is that blue.
TEST_F(AboutTest, BibliographyBoxHasTheListBackground) {
  click("main_about");
  ASSERT_TRUE(frm_about->isVisible());
  QTextBrowser* box = frm_about->rich_edit;
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xEA, 0xF2, 0xFB));
  EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::black));
  const QImage img = box->viewport()->grab().toImage();
  QHash<QRgb, int> counts;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) ++counts[img.pixel(x, y)];
  QRgb common = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > counts.value(common)) common = it.key();
  EXPECT_EQ(QColor(common), QColor(0xEA, 0xF2, 0xFB)) << QColor(common).name().toStdString();
  QTest::mouseClick(frm_about->kos_btn_close, Qt::LeftButton);
}

}  // namespace
