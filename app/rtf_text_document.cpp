#include "rtf_text_document.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QTextTable>
#include <QVector>
#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "rtf_document.h"

namespace tarvolin {
namespace {

constexpr double kTwipsPerPixel = 15.0;  // 1440 twips an inch, 96 pixels an inch
// Bounds for indents and spacing, so that odd input cannot ask for a layout
// far wider than any screen.
constexpr double kMaxPixels = 2000.0;
constexpr double kTableCellPadding = 4.0;
// Qt makes every cell of the rows x columns grid. A table of many rows and
// one long row would need far more cells than the input holds; beyond this
// each row becomes a table of its own.
constexpr std::size_t kMaxTableGridCells = 20000;

double pixels(int twips) { return std::clamp(twips / kTwipsPerPixel, 0.0, kMaxPixels); }

double signedPixels(int twips) {
  return std::clamp(twips / kTwipsPerPixel, -kMaxPixels, kMaxPixels);
}

Qt::Alignment alignment(RtfAlign align) {
  switch (align) {
    case RtfAlign::Center:
      return Qt::AlignHCenter;
    case RtfAlign::Right:
      return Qt::AlignRight;
    case RtfAlign::Justify:
      return Qt::AlignJustify;
    case RtfAlign::Left:
      break;
  }
  return Qt::AlignLeft;
}

QTextOption::TabType tabType(RtfTabKind kind) {
  switch (kind) {
    case RtfTabKind::Center:
      return QTextOption::CenterTab;
    case RtfTabKind::Right:
      return QTextOption::RightTab;
    case RtfTabKind::Left:
      break;
  }
  return QTextOption::LeftTab;
}

QTextBlockFormat blockFormat(const RtfParagraph& paragraph) {
  QTextBlockFormat format;
  format.setAlignment(alignment(paragraph.align));
  format.setLeftMargin(pixels(paragraph.leftIndent));
  format.setRightMargin(pixels(paragraph.rightIndent));
  format.setTextIndent(signedPixels(paragraph.firstIndent));
  format.setTopMargin(pixels(paragraph.spaceBefore));
  format.setBottomMargin(pixels(paragraph.spaceAfter));
  if (!paragraph.tabStops.empty()) {
    QList<QTextOption::Tab> tabs;
    tabs.reserve(static_cast<qsizetype>(paragraph.tabStops.size()));
    for (const RtfTabStop& stop : paragraph.tabStops) {
      tabs.append(QTextOption::Tab(pixels(stop.position), tabType(stop.kind)));
    }
    format.setTabPositions(tabs);
  }
  return format;
}

QTextCharFormat charFormat(const RtfCharFormat& source) {
  QTextCharFormat format;
  if (!source.font.empty()) {
    format.setFontFamilies(
        {QString::fromUtf8(source.font.data(), static_cast<qsizetype>(source.font.size()))});
  }
  format.setFontPointSize(source.sizeHalfPoints / 2.0);
  format.setFontWeight(source.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(source.italic);
  format.setFontUnderline(source.underline);
  format.setForeground(QColor::fromRgb(static_cast<int>((source.color >> 16) & 0xFF),
                                       static_cast<int>((source.color >> 8) & 0xFF),
                                       static_cast<int>(source.color & 0xFF)));
  return format;
}

// A document uses a handful of character formats over thousands of runs;
// converting each once saves most of the fill time.
class CharFormats {
 public:
  const QTextCharFormat& operator()(const RtfCharFormat& source) {
    for (const auto& [key, value] : entries_) {
      if (key == source) return value;
    }
    if (entries_.size() == kCapacity) entries_.erase(entries_.begin());
    entries_.emplace_back(source, charFormat(source));
    return entries_.back().second;
  }

 private:
  static constexpr std::size_t kCapacity = 32;
  std::vector<std::pair<RtfCharFormat, QTextCharFormat>> entries_;
};

QString runText(const RtfRun& run) {
  QString text = QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));
  // A "\n" would start a new block; \line is a break inside the paragraph.
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return text;
}

// Writes a paragraph at the cursor: into the cursor's block when `reuseBlock`
// (a fresh document, a table cell, the block after a table), else into a new one.
void writeParagraph(QTextCursor& cursor, const RtfParagraph& paragraph, bool reuseBlock,
                    CharFormats& formats) {
  const QTextBlockFormat block = blockFormat(paragraph);
  const QTextCharFormat& mark = formats(paragraph.markFormat);
  if (reuseBlock) {
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(mark);
  } else {
    cursor.insertBlock(block, mark);
  }
  for (const RtfRun& run : paragraph.runs) cursor.insertText(runText(run), formats(run.format));
}

// Column widths from the row with the most cells, when its edges increase;
// otherwise Qt shares the width out by content.
QVector<QTextLength> columnWidths(std::span<const RtfRow> rows, int columns) {
  const RtfRow* widest = &rows.front();
  for (const RtfRow& row : rows) {
    if (row.cells.size() > widest->cells.size()) widest = &row;
  }
  QVector<QTextLength> widths(columns, QTextLength(QTextLength::VariableLength, 0));
  if (static_cast<int>(widest->cells.size()) != columns) return widths;
  int left = 0;
  for (int c = 0; c < columns; ++c) {
    const int right = widest->cells[static_cast<std::size_t>(c)].rightEdge;
    if (right <= left) {
      return QVector<QTextLength>(columns, QTextLength(QTextLength::VariableLength, 0));
    }
    widths[c] = QTextLength(QTextLength::FixedLength, pixels(right - left));
    left = right;
  }
  return widths;
}

// Leaves the cursor in the block that follows the new table.
void writeRows(QTextCursor& cursor, std::span<const RtfRow> rows, std::size_t columns,
               CharFormats& formats) {
  QTextTableFormat format;
  format.setBorder(1);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setBorderBrush(QColor(Qt::black));
  format.setBorderCollapse(true);
  format.setCellSpacing(0);
  format.setCellPadding(kTableCellPadding);
  format.setColumnWidthConstraints(columnWidths(rows, static_cast<int>(columns)));

  QTextTable* qtable =
      cursor.insertTable(static_cast<int>(rows.size()), static_cast<int>(columns), format);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& cells = rows[r].cells;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      QTextCursor cellCursor =
          qtable->cellAt(static_cast<int>(r), static_cast<int>(c)).firstCursorPosition();
      bool reuse = true;
      for (const RtfParagraph& paragraph : cells[c].paragraphs) {
        writeParagraph(cellCursor, paragraph, reuse, formats);
        reuse = false;
      }
    }
  }
  // Qt keeps a block after every table: the next paragraph goes there.
  cursor.movePosition(QTextCursor::End);
}

void writeTable(QTextCursor& cursor, const RtfTable& table, CharFormats& formats) {
  std::size_t columns = 0;
  for (const RtfRow& row : table.rows) columns = std::max(columns, row.cells.size());
  if (table.rows.empty() || columns == 0) return;
  if (table.rows.size() <= kMaxTableGridCells / columns) {
    writeRows(cursor, table.rows, columns, formats);
    return;
  }
  for (const RtfRow& row : table.rows) {
    if (!row.cells.empty()) writeRows(cursor, {&row, 1}, row.cells.size(), formats);
  }
}

}  // namespace

void FillTextDocument(const RtfDocument& document, QTextDocument& target) {
  const bool undo = target.isUndoRedoEnabled();
  target.setUndoRedoEnabled(false);  // a viewer's content is never undone
  target.clear();
  QTextOption option = target.defaultTextOption();
  option.setTabStopDistance(std::max(1.0, pixels(document.defaultTabWidth)));
  target.setDefaultTextOption(option);
  QTextCursor cursor(&target);
  cursor.beginEditBlock();  // one layout pass at the end instead of one per insert
  CharFormats formats;
  bool reuseBlock = true;
  for (const RtfBlock& block : document.blocks) {
    if (const auto* paragraph = std::get_if<RtfParagraph>(&block)) {
      writeParagraph(cursor, *paragraph, reuseBlock, formats);
      reuseBlock = false;
    } else {
      writeTable(cursor, std::get<RtfTable>(block), formats);
      reuseBlock = true;
    }
  }
  cursor.endEditBlock();
  target.setUndoRedoEnabled(undo);
}

void LoadRtfInto(QTextEdit& edit, std::string_view rtf) {
  const RtfDocument document = ParseRtf(rtf);
  FillTextDocument(document, *edit.document());
  edit.moveCursor(QTextCursor::Start);
  edit.ensureCursorVisible();
}

}  // namespace tarvolin
