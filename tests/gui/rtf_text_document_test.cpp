// The RTF model reaches a QTextDocument: tables, character formats, block
// layout; and a load replaces the content whole or, on an error, not at all.
#include "rtf_text_document.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <vector>

#include "rtf_document.h"

namespace {

using tarvolin::FillTextDocument;
using tarvolin::LoadRtfInto;
using tarvolin::ParseRtf;

// Two paragraphs around a 2 x 3 table; bold and italic nest by groups.
constexpr const char* kSample =
    R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fcharset204 Tahoma;}{\f1\fcharset204 Arial;}})"
    R"({\colortbl;\red59\green90\blue130;})"
    R"(\pard\qc\sb120\sa240\f1\fs32\cf1 \'d8\'ea\'e0\'eb\'e0\par)"
    R"(\pard\qj\li720\fi-360\tx720\tqr\tx4500\f0\fs22 plain {\b bold {\i both}} \ul under\ulnone\par)"
    R"(\trowd\cellx1500\cellx3000\cellx6000)"
    R"(\pard\intbl a1\cell a2\cell a3\cell\row)"
    R"(\trowd\cellx1500\cellx3000\cellx6000)"
    R"(\pard\intbl\qr b1\cell b2\par b2 second\cell b3\cell\row)"
    R"(\pard after\par})";

// Blocks outside a table give a null currentTable() and are passed over. Comparing with just the
// last table found is enough while no table nests in another, because the blocks of one table
// follow one another: the seven cell blocks of kSample give one entry.
std::vector<QTextTable*> tablesOf(QTextDocument& document) {
  std::vector<QTextTable*> tables;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    QTextTable* table = QTextCursor(b).currentTable();
    if (table != nullptr && (tables.empty() || tables.back() != table)) tables.push_back(table);
  }
  return tables;
}

// The match is on the whole text of a block, cells included, and the first in document order wins.
// With no match the returned block is invalid, which a caller can test with isValid().
QTextBlock blockWithText(QTextDocument& document, const QString& text) {
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    if (b.text() == text) return b;
  }
  return {};
}

// The character format of the first fragment of `block` that holds `text`.
QTextCharFormat formatOf(const QTextBlock& block, const QString& text) {
  // A fragment is a run of characters with one format, so the text must equal the full run, spaces
  // included: "plain " is found, "plain" is not.
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    if (it.fragment().text() == text) return it.fragment().charFormat();
  }
  // The failure is non-fatal, and the default format returned lets the remaining checks run.
  ADD_FAILURE() << "no fragment " << text.toStdString();
  return {};
}

// gtest makes a new fixture object for each test, so document_ is filled afresh from kSample and
// no test sees another's changes.
class RtfTextDocument : public ::testing::Test {
 protected:
  void SetUp() override { FillTextDocument(ParseRtf(kSample), document_); }
  QTextDocument document_;
};

TEST_F(RtfTextDocument, TableHasItsRowsColumnsAndWidths) {
  const auto tables = tablesOf(document_);
  ASSERT_EQ(tables.size(), 1u);
  QTextTable* table = tables[0];
  EXPECT_EQ(table->rows(), 2);
  EXPECT_EQ(table->columns(), 3);
  EXPECT_EQ(table->cellAt(0, 2).firstCursorPosition().block().text(), "a3");
  EXPECT_EQ(table->cellAt(1, 1).firstCursorPosition().block().text(), "b2");
  // \par inside a cell starts a second block there, so the first and last positions of this cell
  // lie in different blocks.
  EXPECT_EQ(table->cellAt(1, 1).lastCursorPosition().block().text(), "b2 second");
  // \cellx edges at 1500, 3000, 6000 twips: 100, 100 and 200 pixels.
  const auto widths = table->format().columnWidthConstraints();
  ASSERT_EQ(widths.size(), 3);
  // At 96 dpi a pixel is 15 twips, and a column spans the distance between neighbouring edges:
  // (3000 - 1500) / 15 = 100, (6000 - 3000) / 15 = 200.
  EXPECT_EQ(widths[0], QTextLength(QTextLength::FixedLength, 100));
  EXPECT_EQ(widths[1], QTextLength(QTextLength::FixedLength, 100));
  EXPECT_EQ(widths[2], QTextLength(QTextLength::FixedLength, 200));
  EXPECT_GT(table->format().border(), 0);
  EXPECT_GT(table->format().cellPadding(), 0);
  // The alignment value can carry vertical flags too, hence the mask. \qr follows the \pard of the
  // second row, so its first cell shows it.
  EXPECT_EQ(table->cellAt(1, 0).firstCursorPosition().blockFormat().alignment() &
                Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
}

TEST_F(RtfTextDocument, RunsKeepBoldItalicUnderlineFontAndSize) {
  // One space after a control word ends that word and is not text. The fragments left are "plain
  // ", "bold ", "both", " " and "under".
  const QTextBlock body = blockWithText(document_, "plain bold both under");
  ASSERT_TRUE(body.isValid());
  const QTextCharFormat plain = formatOf(body, "plain ");
  EXPECT_EQ(plain.fontWeight(), QFont::Normal);
  EXPECT_FALSE(plain.fontItalic());
  EXPECT_EQ(plain.fontFamilies().toStringList(), QStringList{"Tahoma"});
  // \fs counts half-points, so \fs22 is 11 pt.
  EXPECT_DOUBLE_EQ(plain.fontPointSize(), 11.0);
  const QTextCharFormat bold = formatOf(body, "bold ");
  EXPECT_EQ(bold.fontWeight(), QFont::Bold);
  EXPECT_FALSE(bold.fontItalic());
  // The \i group sits inside the \b group and inherits its bold.
  const QTextCharFormat both = formatOf(body, "both");
  EXPECT_EQ(both.fontWeight(), QFont::Bold);
  EXPECT_TRUE(both.fontItalic());
  EXPECT_TRUE(formatOf(body, "under").fontUnderline());
  EXPECT_FALSE(formatOf(body, " ").fontUnderline());
}

TEST_F(RtfTextDocument, ParagraphsKeepAlignmentIndentsAndColour) {
  // The title is written as hex escapes in the RTF, so finding it also proves the Cyrillic
  // decoding.
  const QTextBlock title = blockWithText(document_, "Шкала");
  ASSERT_TRUE(title.isValid());
  EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_DOUBLE_EQ(title.blockFormat().topMargin(), 8.0);  // 120 twips
  // 240 twips / 15 = 16 pixels.
  EXPECT_DOUBLE_EQ(title.blockFormat().bottomMargin(), 16.0);
  const QTextCharFormat titleFormat = formatOf(title, "Шкала");
  // The colour table opens with a bare semicolon, which is entry 0, so \cf1 picks the first colour
  // spelled out.
  EXPECT_EQ(titleFormat.foreground().color(), QColor(59, 90, 130));
  EXPECT_EQ(titleFormat.fontFamilies().toStringList(), QStringList{"Arial"});
  EXPECT_DOUBLE_EQ(titleFormat.fontPointSize(), 16.0);

  const QTextBlock body = blockWithText(document_, "plain bold both under");
  EXPECT_EQ(body.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
  // \li720 gives 720 / 15 = 48, and \fi-360 gives -24, a hanging first line.
  EXPECT_DOUBLE_EQ(body.blockFormat().leftMargin(), 48.0);
  EXPECT_DOUBLE_EQ(body.blockFormat().textIndent(), -24.0);
  // \tqr applies to the \tx that follows it: the stop at 720 twips stays a left one, and 4500 / 15
  // = 300 is the right one.
  const QList<QTextOption::Tab> tabs = {QTextOption::Tab(48, QTextOption::LeftTab),
                                        QTextOption::Tab(300, QTextOption::RightTab)};
  EXPECT_EQ(body.blockFormat().tabPositions(), tabs);
  // No \deftab: Word's default of 720 twips.
  EXPECT_DOUBLE_EQ(document_.defaultTextOption().tabStopDistance(), 48.0);

  EXPECT_TRUE(blockWithText(document_, "after").isValid());
  // \pard must drop the \qr set in the second table row.
  EXPECT_EQ(blockWithText(document_, "after").blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignLeft);
}

TEST_F(RtfTextDocument, LineBreakStaysInOneBlock) {
  QTextDocument document;
  FillTextDocument(ParseRtf(R"({\rtf1 one\line two\par three})"), document);
  EXPECT_EQ(document.blockCount(), 2);
  EXPECT_EQ(document.begin().text(), QString("one") + QChar::LineSeparator + "two");
}

TEST(RtfTextDocumentTable, ManyRowsAndOneLongRowDoNotMakeTheFullGrid) {
  // 3000 one-cell rows and a row of 100 cells: a 3001 x 100 grid would hold
  // 300 100 cells for 3 100 of input.
  std::string rtf = R"({\rtf1 )";
  // These rows have no \trowd, so \intbl, \cell and \row alone must make the table.
  for (int r = 0; r < 3000; ++r) rtf += R"(\intbl x\cell\row)";
  for (int c = 0; c < 100; ++c) rtf += R"(\intbl y\cell)";
  rtf += R"(\row})";
  QTextDocument document;
  FillTextDocument(ParseRtf(rtf), document);
  long gridCells = 0;
  // The count is summed over however many tables the rows were split into: 3000 x 1 + 1 x 100 =
  // 3100, so no row may be padded to the width of another.
  for (QTextTable* table : tablesOf(document)) gridCells += table->rows() * table->columns();
  EXPECT_EQ(gridCells, 3100);
  EXPECT_EQ(document.toPlainText().count('x'), 3000);
  EXPECT_EQ(document.toPlainText().count('y'), 100);
}

TEST(RtfLoad, ReplacesTheWholeContentAndShowsItsBeginning) {
  QTextEdit edit;
  edit.setPlainText("old content");
  LoadRtfInto(edit, kSample);
  // The second load must replace the first. Appending would give two titles and two tables.
  LoadRtfInto(edit, kSample);
  const QString text = edit.toPlainText();
  EXPECT_FALSE(text.contains("old content"));
  EXPECT_EQ(text.count("Шкала"), 1);
  EXPECT_EQ(tablesOf(*edit.document()).size(), 1u);
  EXPECT_EQ(edit.textCursor().position(), 0);
  // With an undo step left, the user could bring back the content that was replaced.
  EXPECT_FALSE(edit.document()->isUndoAvailable());
}

TEST(RtfLoad, ErrorLeavesTheContentUntouched) {
  QTextEdit edit;
  LoadRtfInto(edit, kSample);
  // HTML holds the formats as well as the text, so a load applied in part would show up in the
  // comparison.
  const QString before = edit.toHtml();
  EXPECT_THROW(LoadRtfInto(edit, "not rtf"), tarvolin::RtfError);
  // Very deep nesting has to end in the same exception, not in an exhausted stack.
  EXPECT_THROW(LoadRtfInto(edit, R"({\rtf1 )" + std::string(100000, '{')), tarvolin::RtfError);
  EXPECT_EQ(edit.toHtml(), before);
}

TEST(RtfLoad, KeepsTheDocumentsOwnDefaultFont) {
  QTextEdit edit;
  QFont font("MS Sans Serif");
  font.setPixelSize(11);
  // The font is set before the load, so a load that resets it is caught. pixelSize() would be -1
  // for a font sized in points.
  edit.document()->setDefaultFont(font);
  LoadRtfInto(edit, kSample);
  EXPECT_EQ(edit.document()->defaultFont().pixelSize(), 11);
}

}  // namespace
