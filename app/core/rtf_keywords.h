#pragma once
// The control words the RTF reader acts on; every other word is ignored.

#include <string_view>

namespace tarvolin {

enum class RtfKeyword {
  Unknown,
  // Destinations.
  SkipDestination,  // a group whose text is not part of the body
  FontTable,
  ColorTable,
  // Text.
  Character,  // a word that stands for one character (RtfKeywordEntry::character)
  Par,
  Line,
  Tab,
  Cell,
  Row,
  NestCell,
  NestRow,
  Unicode,
  UnicodeSkip,
  // Character formatting.
  Bold,
  Italic,
  Underline,
  UnderlineNone,
  Font,
  FontSize,
  Color,
  Plain,
  // Paragraph formatting.
  Pard,
  AlignLeft,
  AlignCenter,
  AlignRight,
  AlignJustify,
  LeftIndent,
  RightIndent,
  FirstIndent,
  SpaceBefore,
  SpaceAfter,
  InTable,
  TabStop,
  TabCenter,
  TabRight,
  // Table rows.
  RowDefaults,
  CellEdge,
  // Document and table entries.
  AnsiCodePage,
  DefaultFont,
  DefaultTab,
  FontCharset,
  FontCodePage,
  Red,
  Green,
  Blue,
};

struct RtfKeywordEntry {
  std::string_view name;
  RtfKeyword keyword = RtfKeyword::Unknown;
  char32_t character = 0;
};

// The entry of a control word, or nullptr for a word the reader ignores.
const RtfKeywordEntry* findRtfKeyword(std::string_view name);

}  // namespace tarvolin
