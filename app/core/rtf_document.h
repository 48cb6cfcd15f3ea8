#pragma once
// The simple document model that the RTF reader produces and the viewer
// turns into a rich-text document: paragraphs of formatted runs, and tables
// of cells that hold paragraphs.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvolin {

struct RtfCharFormat {
  std::string font;         // family name from the font table; empty: default
  int sizeHalfPoints = 24;  // \fsN
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::uint32_t color = 0;  // 0xRRGGBB
  bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
  std::string text;  // UTF-8; "\t" for a tab, "\n" for a line break
  RtfCharFormat format;
};

enum class RtfAlign { Left, Center, Right, Justify };

enum class RtfTabKind { Left, Center, Right };

struct RtfTabStop {
  int position = 0;  // \txN, twips from the left edge of the text
  RtfTabKind kind = RtfTabKind::Left;
  bool operator==(const RtfTabStop&) const = default;
};

struct RtfParagraph {
  std::vector<RtfRun> runs;
  RtfAlign align = RtfAlign::Left;
  int leftIndent = 0;        // twips
  int rightIndent = 0;       // twips
  int firstIndent = 0;       // twips, may be negative
  int spaceBefore = 0;       // twips
  int spaceAfter = 0;        // twips
  RtfCharFormat markFormat;  // at the paragraph mark: sets the height of an empty line
  std::vector<RtfTabStop> tabStops;
};

struct RtfCell {
  std::vector<RtfParagraph> paragraphs;
  int rightEdge = 0;  // \cellx, twips from the left margin; 0: the row gives none
};

struct RtfRow {
  std::vector<RtfCell> cells;
};

struct RtfTable {
  std::vector<RtfRow> rows;
};

using RtfBlock = std::variant<RtfParagraph, RtfTable>;

struct RtfDocument {
  std::vector<RtfBlock> blocks;
  std::string defaultFont;    // \deffN's family name; empty when the font table lacks it
  int defaultTabWidth = 720;  // \deftabN, twips between the default tab stops
};

// Raised for input that is not a whole RTF document: empty, without the
// "{\rtf" header, ending inside an open group (a truncated file), nested past
// the bound, or with a control word past its bound. The message names the
// cause in Russian, for the second line of the error the user sees.
class RtfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses an RTF byte stream. Throws RtfError for input that is not a whole
// document; damage inside a whole document is read with a best effort. Never
// crashes, hangs or grows without bound.
RtfDocument ParseRtf(std::string_view data);

// The text of a document: each paragraph ends in '\n'; in a table the cells
// of a row are separated by '\t' (paragraphs inside a cell by ' ') and each
// row ends in '\n'.
std::string RtfPlainText(const RtfDocument& document);

}  // namespace tarvolin
