#pragma once
// Assembles the document model from the reader's events: runs of text, ends
// of paragraphs, cells and rows. Consecutive rows form one table; a row is
// also closed by a paragraph outside the table or by the end of the input.

#include <string>
#include <string_view>
#include <vector>

#include "rtf_document.h"

namespace tarvolin {

struct RtfParagraphLayout {
  RtfAlign align = RtfAlign::Left;
  int leftIndent = 0;
  int rightIndent = 0;
  int firstIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
  std::vector<RtfTabStop> tabStops;
};

class RtfDocumentBuilder {
 public:
  // Adds text to the current paragraph, merging it into the last run when
  // the format is the same.
  void appendText(std::string_view utf8, const RtfCharFormat& format);

  void endParagraph(const RtfParagraphLayout& layout, const RtfCharFormat& mark, bool inTable);
  void endCell(const RtfParagraphLayout& layout, const RtfCharFormat& mark);
  // A row without cells adds nothing.
  void endRow(const RtfParagraphLayout& layout, const RtfCharFormat& mark);

  // \trowd and \cellxN: the right edges given to the cells of the next row.
  void resetRowDefinition() { cellEdges_.clear(); }
  void addCellEdge(int twips) { cellEdges_.push_back(twips); }

  // Ends what is still open and hands over the document.
  RtfDocument finish(const RtfParagraphLayout& layout, const RtfCharFormat& mark, bool inTable);

  void setDefaultTabWidth(int twips) { document_.defaultTabWidth = twips; }

 private:
  RtfParagraph takeParagraph(const RtfParagraphLayout& layout, const RtfCharFormat& mark);
  bool rowPending() const { return !row_.cells.empty() || !cell_.paragraphs.empty(); }

  RtfDocument document_;
  RtfParagraph paragraph_;
  RtfCell cell_;
  RtfRow row_;
  std::vector<int> cellEdges_;
};

}  // namespace tarvolin
