/*
 * Text gathers in one open paragraph, which then moves into the open cell or straight into the
 * document's blocks; a closed cell moves into the open row, and a closed row into the table that
 * ends the block list. Each buffer is replaced by a fresh one once moved out, so the next piece
 * starts empty. Layout counts only as it stands at the closing event, and finish comes last
 * because it moves the document away.
 */
#include "rtf_document_builder.h"

#include <utility>

namespace tarvolin {

void RtfDocumentBuilder::appendText(std::string_view utf8, const RtfCharFormat& format) {
  if (utf8.empty()) return;
  auto& runs = paragraph_.runs;
  if (!runs.empty() && runs.back().format == format) {
    runs.back().text.append(utf8);
  } else {
    runs.push_back(RtfRun{std::string(utf8), format});
  }
}

RtfParagraph RtfDocumentBuilder::takeParagraph(const RtfParagraphLayout& layout,
                                               const RtfCharFormat& mark) {
  RtfParagraph paragraph = std::move(paragraph_);
  paragraph_ = RtfParagraph{};
  paragraph.align = layout.align;
  paragraph.leftIndent = layout.leftIndent;
  paragraph.rightIndent = layout.rightIndent;
  paragraph.firstIndent = layout.firstIndent;
  paragraph.spaceBefore = layout.spaceBefore;
  paragraph.spaceAfter = layout.spaceAfter;
  paragraph.markFormat = mark;
  paragraph.tabStops = layout.tabStops;
  return paragraph;
}

void RtfDocumentBuilder::endParagraph(const RtfParagraphLayout& layout, const RtfCharFormat& mark,
                                      bool inTable) {
  if (inTable) {
    cell_.paragraphs.push_back(takeParagraph(layout, mark));
    return;
  }
  if (rowPending()) endRow(layout, mark);
  document_.blocks.emplace_back(takeParagraph(layout, mark));
}

void RtfDocumentBuilder::endCell(const RtfParagraphLayout& layout, const RtfCharFormat& mark) {
  // The cell mark ends a paragraph even when it is empty: every cell holds one.
  cell_.paragraphs.push_back(takeParagraph(layout, mark));
  row_.cells.push_back(std::move(cell_));
  cell_ = RtfCell{};
}

void RtfDocumentBuilder::endRow(const RtfParagraphLayout& layout, const RtfCharFormat& mark) {
  // Text after the last \cell of a row still belongs to the row.
  if (!paragraph_.runs.empty()) cell_.paragraphs.push_back(takeParagraph(layout, mark));
  if (!cell_.paragraphs.empty()) {
    row_.cells.push_back(std::move(cell_));
    cell_ = RtfCell{};
  }
  if (row_.cells.empty()) return;
  // Edges pair with cells by position: edges 2000 and 5000 over three cells give 2000, 5000 and 0.
  // The list is not cleared here, so a following row without its own definition takes the same
  // edges.
  for (std::size_t i = 0; i < row_.cells.size() && i < cellEdges_.size(); ++i) {
    row_.cells[i].rightEdge = cellEdges_[i];
  }
  auto& blocks = document_.blocks;
  // A paragraph block since the last row means a new table starts here.
  if (blocks.empty() || !std::holds_alternative<RtfTable>(blocks.back())) {
    blocks.emplace_back(RtfTable{});
  }
  std::get<RtfTable>(blocks.back()).rows.push_back(std::move(row_));
  row_ = RtfRow{};
}

RtfDocument RtfDocumentBuilder::finish(const RtfParagraphLayout& layout, const RtfCharFormat& mark,
                                       bool inTable) {
  // Leftover text joins a pending row even when inTable is false; the next step then closes that
  // row.
  if (!paragraph_.runs.empty()) endParagraph(layout, mark, inTable || rowPending());
  if (rowPending()) endRow(layout, mark);
  return std::move(document_);
}

}  // namespace tarvolin
