/*
 * Flattens a parsed document into one string by appending its blocks in order: a paragraph becomes
 * the text of its runs and a newline, and a table becomes one tab-separated entry per row.
 */
#include <string>
#include <variant>

#include "rtf_document.h"

namespace tarvolin {
namespace {

void appendParagraphText(std::string& out, const RtfParagraph& paragraph) {
  for (const RtfRun& run : paragraph.runs) out += run.text;
}

void appendTableText(std::string& out, const RtfTable& table) {
  for (const RtfRow& row : table.rows) {
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      if (c > 0) out += '\t';
      const auto& paragraphs = row.cells[c].paragraphs;
      for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        // Paragraphs "a" and "b" of one cell give "a b"; a newline here would look like the end of
        // the row.
        if (p > 0) out += ' ';
        appendParagraphText(out, paragraphs[p]);
      }
    }
    out += '\n';
  }
}

}  // namespace

std::string RtfPlainText(const RtfDocument& document) {
  std::string out;
  for (const RtfBlock& block : document.blocks) {
    if (const auto* paragraph = std::get_if<RtfParagraph>(&block)) {
      appendParagraphText(out, *paragraph);
      out += '\n';
    } else {
      appendTableText(out, std::get<RtfTable>(block));
    }
  }
  return out;
}

}  // namespace tarvolin
