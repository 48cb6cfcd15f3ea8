// The RTF reader: a loop over tokens with an explicit stack of group states,
// so neither deep nesting nor long input can exhaust the call stack.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rtf_codepage.h"
#include "rtf_document.h"
#include "rtf_document_builder.h"
#include "rtf_keywords.h"
#include "rtf_tables.h"
#include "rtf_tokenizer.h"

namespace tarvolin {
namespace {

// Word processors nest a few levels deep; this bounds the group stack.
constexpr std::size_t kMaxGroupDepth = 256;
// 24 half-points are 12 points.
constexpr int kDefaultSizeHalfPoints = 24;
// 3276 half-points are 1638 points; larger sizes are clamped to it.
constexpr int kMaxSizeHalfPoints = 3276;
// Word allows 64 tab stops in a paragraph; more are ignored.
constexpr std::size_t kMaxTabStops = 64;

// Where the content of the current group goes. Nested groups inherit it, and a closing brace
// brings back the parent's value.
enum class Destination { Body, FontTable, ColorTable, Skip };

// Holds table numbers, not resolved names or colours; formatFor() looks those up. Equality decides
// whether new text may join the buffered run and whether the cached format still applies.
struct CharState {
  int font = -1;  // -1: the document's default font
  int sizeHalfPoints = kDefaultSizeHalfPoints;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int color = 0;  // index into the colour table
  bool operator==(const CharState&) const = default;
};

// Everything a closing brace restores. openGroup() copies the top entry, so changes made inside a
// group vanish with it; document-wide settings live in RtfParser instead.
struct GroupState {
  Destination destination = Destination::Body;
  CharState chr;
  RtfParagraphLayout layout;
  bool inTable = false;
  int unicodeSkip = 1;  // \ucN
};

// A bare \b and \b1 switch bold on, \b0 switches it off.
bool isOn(const RtfToken& token) { return !token.hasParam || token.param != 0; }

int paramOr(const RtfToken& token, int fallback) { return token.hasParam ? token.param : fallback; }

// Tokens come in through parse(), which sends them to the handlers by kind. The handlers change
// the top group state or add to text_, and flushText() hands text_ to the builder whenever the
// character state changes or a paragraph, cell or row ends. A parser serves one document, since
// nothing resets its fields.
class RtfParser {
 public:
  explicit RtfParser(std::string_view data) : tokenizer_(data) {}

  RtfDocument parse();

 private:
  // Needs a non-empty stack. ParseRtf() ensures that the first token opens a group, and
  // closeGroup() keeps the outermost entry. The reference is invalidated by openGroup().
  GroupState& state() { return stack_.back(); }

  void openGroup();
  void closeGroup();
  void handleWord(const RtfToken& token);
  void handleBodyWord(const RtfKeywordEntry& entry, const RtfToken& token);
  void handleSymbol(unsigned char symbol);
  void handleText(std::string_view bytes);
  void handleByte(unsigned char byte);
  void handleUnicode(std::int32_t value);
  bool skipFallback(const RtfToken& token);

  std::string& bodyText();
  void appendBody(char32_t codePoint) { appendUtf8(bodyText(), codePoint); }
  void flushText();
  void endParagraph();

  // Must accompany every change to the fonts, colours, default font or document code page: the
  // caches are keyed only by character state or font number and would keep answers from the old
  // tables.
  void formatsChanged() {
    formatCacheValid_ = false;
    codePageCacheValid_ = false;
  }

  int codePage();
  const RtfCharFormat& formatFor(const CharState& chr);

  RtfTokenizer tokenizer_;
  RtfDocumentBuilder builder_;
  std::vector<GroupState> stack_;
  bool finished_ = false;

  int documentCodePage_ = 0;  // \ansicpgN; 0 when not declared
  int defaultFont_ = -1;
  RtfFontTable fonts_;
  RtfColorTable colors_;

  // Body text not yet handed to the builder, all in one character state.
  std::string text_;
  // The state text_ was written in. It can differ from state() once a group has closed or a
  // formatting word has been read, so flushing uses this one.
  CharState textChr_;
  // The first half of a surrogate pair, waiting for the second; 0 when there is none. Other body
  // text or a flush turns it into U+FFFD.
  char32_t highSurrogate_ = 0;
  int fallbackToSkip_ = 0;                 // characters left of a \uN fallback
  RtfTabKind tabKind_ = RtfTabKind::Left;  // of the next \txN

  bool formatCacheValid_ = false;
  CharState cachedChr_;
  RtfCharFormat cachedFormat_;
  bool codePageCacheValid_ = false;
  int cachedCodePageFont_ = 0;
  int cachedCodePage_ = 0;
};

RtfDocument RtfParser::parse() {
  while (!finished_) {
    const RtfToken token = tokenizer_.next();
    switch (token.kind) {
      case RtfTokenKind::End:
        // A document cut short (a truncated file) ends inside its outer group:
        // what was read is only part of it, so it is not shown as if whole.
        throw RtfError("документ обрывается внутри незакрытой группы {...}");
      case RtfTokenKind::GroupOpen:
        openGroup();
        break;
      case RtfTokenKind::GroupClose:
        closeGroup();
        break;
      case RtfTokenKind::Word:
        if (!skipFallback(token)) handleWord(token);
        break;
      case RtfTokenKind::Symbol:
        if (!skipFallback(token)) handleSymbol(token.byte);
        break;
      case RtfTokenKind::Hex:
        if (!skipFallback(token)) handleByte(token.byte);
        break;
      case RtfTokenKind::Text:
        if (!skipFallback(token)) handleText(token.text);
        break;
    }
  }
  // The last paragraph may lack a closing \par, so its text is still buffered here.
  flushText();
  // closeGroup() leaves the outermost state on the stack, so the unfinished paragraph gets the
  // formatting in force at the end.
  const GroupState last = stack_.empty() ? GroupState{} : state();
  RtfDocument document = builder_.finish(last.layout, formatFor(last.chr), last.inTable);
  document.defaultFont = fonts_.name(defaultFont_);
  return document;
}

void RtfParser::openGroup() {
  // A fallback does not extend across a brace, so a short one cannot swallow text of another
  // group.
  fallbackToSkip_ = 0;
  if (stack_.empty()) {
    stack_.emplace_back();
    return;
  }
  if (stack_.size() >= kMaxGroupDepth)
    throw RtfError("группы вложены глубже " + std::to_string(kMaxGroupDepth) + " уровней");
  stack_.push_back(state());
}

void RtfParser::closeGroup() {
  fallbackToSkip_ = 0;
  // Commits a font entry that ends with its group instead of a ';'. This has to come before the
  // pop, which replaces the destination with the parent's.
  if (state().destination == Destination::FontTable && fonts_.commit()) formatsChanged();
  // Whatever follows the outermost group is not part of the document.
  if (stack_.size() == 1) {
    finished_ = true;
    return;
  }
  // Buffered text needs no flush here: textChr_ remembers its state, and bodyText() flushes it if
  // the next text differs.
  stack_.pop_back();
}

// The characters after \uN are the fallback for readers without Unicode;
// a control word or escape counts as one of them.
bool RtfParser::skipFallback(const RtfToken& token) {
  if (fallbackToSkip_ == 0) return false;
  if (token.kind == RtfTokenKind::Text) {
    // With one character left to skip, "?abc" loses "?" and "abc" is handled as usual; with three
    // left, "ab" is dropped whole and one remains.
    const std::size_t n = std::min<std::size_t>(token.text.size(), fallbackToSkip_);
    fallbackToSkip_ -= static_cast<int>(n);
    if (n < token.text.size()) handleText(token.text.substr(n));
    return true;
  }
  --fallbackToSkip_;
  return true;
}

void RtfParser::handleWord(const RtfToken& token) {
  const RtfKeywordEntry* entry = findRtfKeyword(token.text);
  if (entry == nullptr) return;
  GroupState& s = state();
  switch (s.destination) {
    case Destination::Skip:
      return;
    case Destination::FontTable:
      switch (entry->keyword) {
        case RtfKeyword::Font:
          // start() commits the pending entry, which can change what a font number resolves to.
          if (fonts_.pending()) formatsChanged();
          fonts_.start(paramOr(token, 0));
          break;
        case RtfKeyword::FontCharset:
          fonts_.setCharset(paramOr(token, -1));
          break;
        case RtfKeyword::FontCodePage:
          fonts_.setCodePage(paramOr(token, 0));
          break;
        case RtfKeyword::Unicode:
          handleUnicode(paramOr(token, 0));
          break;
        case RtfKeyword::UnicodeSkip:
          s.unicodeSkip = std::max(0, paramOr(token, 1));
          break;
        case RtfKeyword::SkipDestination:
          // Affects this group alone; the font table continues when the group closes.
          s.destination = Destination::Skip;
          break;
        default:
          break;
      }
      return;
    case Destination::ColorTable:
      // Components collect until a ';' reaches handleByte(), which commits the entry.
      if (entry->keyword == RtfKeyword::Red) colors_.setRed(paramOr(token, 0));
      if (entry->keyword == RtfKeyword::Green) colors_.setGreen(paramOr(token, 0));
      if (entry->keyword == RtfKeyword::Blue) colors_.setBlue(paramOr(token, 0));
      return;
    case Destination::Body:
      handleBodyWord(*entry, token);
      return;
  }
}

void RtfParser::handleBodyWord(const RtfKeywordEntry& entry, const RtfToken& token) {
  GroupState& s = state();
  switch (entry.keyword) {
    case RtfKeyword::Unknown:
      break;
    case RtfKeyword::SkipDestination:
      // Further words in this group are then ignored by handleWord(), so only its closing brace
      // ends the skipping.
      s.destination = Destination::Skip;
      break;
    case RtfKeyword::FontTable:
      s.destination = Destination::FontTable;
      break;
    case RtfKeyword::ColorTable:
      s.destination = Destination::ColorTable;
      // Drops components left by an earlier table that ended without a ';'.
      colors_.clearEntry();
      break;
    case RtfKeyword::Character:
      appendBody(entry.character);
      break;
    case RtfKeyword::Par:
      endParagraph();
      break;
    case RtfKeyword::Line:
      bodyText() += '\n';
      break;
    case RtfKeyword::Tab:
      bodyText() += '\t';
      break;
    case RtfKeyword::Cell:
      // Flushing first puts the buffered text into this cell and not the next one.
      flushText();
      builder_.endCell(s.layout, formatFor(s.chr));
      break;
    case RtfKeyword::Row:
      flushText();
      builder_.endRow(s.layout, formatFor(s.chr));
      break;
    case RtfKeyword::NestCell:
      // A nested table is flattened: its cells become paragraphs of the outer cell.
      flushText();
      // Passes true whatever inTable says, so the paragraph stays within the outer cell.
      builder_.endParagraph(s.layout, formatFor(s.chr), true);
      break;
    case RtfKeyword::NestRow:
      break;
    case RtfKeyword::Unicode:
      handleUnicode(paramOr(token, 0));
      break;
    case RtfKeyword::UnicodeSkip:
      // A negative count would never reach 0 in skipFallback() and would swallow text up to the
      // next brace.
      s.unicodeSkip = std::max(0, paramOr(token, 1));
      break;
    case RtfKeyword::Bold:
      s.chr.bold = isOn(token);
      break;
    case RtfKeyword::Italic:
      s.chr.italic = isOn(token);
      break;
    case RtfKeyword::Underline:
      s.chr.underline = isOn(token);
      break;
    case RtfKeyword::UnderlineNone:
      s.chr.underline = false;
      break;
    case RtfKeyword::Font:
      s.chr.font = paramOr(token, -1);
      break;
    case RtfKeyword::FontSize: {
      const int size = paramOr(token, 0);
      // A size of 0 or less falls back to 24, and 5000 becomes 3276.
      s.chr.sizeHalfPoints = size > 0 ? std::min(size, kMaxSizeHalfPoints) : kDefaultSizeHalfPoints;
      break;
    }
    case RtfKeyword::Color:
      s.chr.color = std::max(0, paramOr(token, 0));
      break;
    case RtfKeyword::Plain:
      // Resets character formatting only; paragraph layout and the fallback length stay.
      s.chr = CharState{};
      break;
    case RtfKeyword::Pard:
      s.layout = RtfParagraphLayout{};
      s.inTable = false;
      // Lives outside the group state, so it needs its own reset.
      tabKind_ = RtfTabKind::Left;
      break;
    case RtfKeyword::AlignLeft:
      s.layout.align = RtfAlign::Left;
      break;
    case RtfKeyword::AlignCenter:
      s.layout.align = RtfAlign::Center;
      break;
    case RtfKeyword::AlignRight:
      s.layout.align = RtfAlign::Right;
      break;
    case RtfKeyword::AlignJustify:
      s.layout.align = RtfAlign::Justify;
      break;
    case RtfKeyword::LeftIndent:
      s.layout.leftIndent = paramOr(token, 0);
      break;
    case RtfKeyword::RightIndent:
      s.layout.rightIndent = paramOr(token, 0);
      break;
    case RtfKeyword::FirstIndent:
      s.layout.firstIndent = paramOr(token, 0);
      break;
    case RtfKeyword::SpaceBefore:
      s.layout.spaceBefore = paramOr(token, 0);
      break;
    case RtfKeyword::SpaceAfter:
      s.layout.spaceAfter = paramOr(token, 0);
      break;
    case RtfKeyword::InTable:
      s.inTable = true;
      break;
    case RtfKeyword::TabCenter:
      tabKind_ = RtfTabKind::Center;
      break;
    case RtfKeyword::TabRight:
      tabKind_ = RtfTabKind::Right;
      break;
    case RtfKeyword::TabStop:
      // A stop takes the kind set before it, so a centre word and then a stop at 2880 give a
      // centred stop there. The kind returns to Left even when the stop is dropped.
      if (s.layout.tabStops.size() < kMaxTabStops) {
        s.layout.tabStops.push_back({std::max(0, paramOr(token, 0)), tabKind_});
      }
      tabKind_ = RtfTabKind::Left;
      break;
    case RtfKeyword::RowDefaults:
      builder_.resetRowDefinition();
      break;
    case RtfKeyword::CellEdge:
      builder_.addCellEdge(paramOr(token, 0));
      break;
    case RtfKeyword::AnsiCodePage:
      // Applies to bytes read from now on; buffered text has already been converted to UTF-8.
      documentCodePage_ = std::max(0, paramOr(token, 0));
      formatsChanged();
      break;
    case RtfKeyword::DefaultFont:
      defaultFont_ = paramOr(token, -1);
      formatsChanged();
      break;
    case RtfKeyword::DefaultTab:
      // A value above 0 implies that a parameter was present, so token.param can be used directly.
      if (paramOr(token, 0) > 0) builder_.setDefaultTabWidth(token.param);
      break;
    case RtfKeyword::FontCharset:
    case RtfKeyword::FontCodePage:
    case RtfKeyword::Red:
    case RtfKeyword::Green:
    case RtfKeyword::Blue:
      break;
  }
}

void RtfParser::handleSymbol(unsigned char symbol) {
  GroupState& s = state();
  // Tested before the destination check so that it also skips a group inside the font or colour
  // table.
  if (symbol == '*') {  // an optional destination: this reader knows none of them
    s.destination = Destination::Skip;
    return;
  }
  if (s.destination != Destination::Body) return;
  switch (symbol) {
    case '\\':
    case '{':
    case '}':
      bodyText() += static_cast<char>(symbol);
      break;
    case '~':
      appendBody(0x00A0);
      break;
    case '_':
      appendBody(0x2011);
      break;
    case '\n':  // a backslash before a line end is a paragraph mark
      endParagraph();
      break;
    default:  // \- (optional hyphen), \| and \: show nothing
      break;
  }
}

void RtfParser::handleText(std::string_view bytes) {
  const Destination destination = state().destination;
  if (destination == Destination::Body) {
    // The buffer and code page are fetched once for the whole run, as no byte of plain text can
    // change the character state.
    std::string& out = bodyText();
    const int page = codePage();
    for (const char c : bytes) {
      const auto byte = static_cast<unsigned char>(c);
      // Control bytes other than a tab are dropped.
      if (byte >= 0x20 || byte == '\t') appendCodePageByte(out, page, byte);
    }
  } else if (destination != Destination::Skip) {
    // The tables need single bytes because a ';' ends an entry.
    for (const char c : bytes) handleByte(static_cast<unsigned char>(c));
  }
}

void RtfParser::handleByte(unsigned char byte) {
  switch (state().destination) {
    case Destination::Body:
      if (byte >= 0x20 || byte == '\t') appendCodePageByte(bodyText(), codePage(), byte);
      break;
    case Destination::FontTable:
      if (byte == ';' && fonts_.pending()) formatsChanged();
      fonts_.addByte(byte, documentCodePage_);
      break;
    case Destination::ColorTable:
      if (byte == ';') {
        // Each ';' adds one entry, so the first defines colour 0, even when it has no components.
        colors_.commit();
        formatsChanged();
      }
      break;
    case Destination::Skip:
      break;
  }
}

// \uN gives a signed 16-bit value; a pair of surrogates forms one character.
void RtfParser::handleUnicode(std::int32_t value) {
  GroupState& s = state();
  // Set before the early returns, so the fallback is skipped even when the character itself is
  // dropped.
  fallbackToSkip_ = s.unicodeSkip;
  char32_t codePoint = 0xFFFD;
  if (value >= -32768 && value <= 65535) {
    // -10179 becomes 55357, which is 0xD83D, a high surrogate.
    codePoint = static_cast<char32_t>(value < 0 ? value + 65536 : value);
  }
  if (codePoint == 0) return;
  if (s.destination == Destination::FontTable) {
    fonts_.addCodePoint(codePoint);
    return;
  }
  if (s.destination != Destination::Body) return;
  if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
    bodyText();  // writes out a preceding lone high surrogate
    highSurrogate_ = codePoint;
    return;
  }
  if (codePoint >= 0xDC00 && codePoint <= 0xDFFF && highSurrogate_ != 0) {
    // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The stored half is cleared before
    // appendBody(), since bodyText() would otherwise write U+FFFD first.
    codePoint = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (codePoint - 0xDC00);
    highSurrogate_ = 0;
  }
  appendBody(codePoint);
}

// The buffer for body text in the current character state; text of another
// state is handed to the builder first.
std::string& RtfParser::bodyText() {
  if (!text_.empty() && !(textChr_ == state().chr)) flushText();
  textChr_ = state().chr;
  if (highSurrogate_ != 0) {
    highSurrogate_ = 0;
    appendUtf8(text_, 0xFFFD);
  }
  return text_;
}

void RtfParser::flushText() {
  if (highSurrogate_ != 0) {
    highSurrogate_ = 0;
    appendUtf8(text_, 0xFFFD);
  }
  // Keeps empty runs from reaching the builder.
  if (text_.empty()) return;
  builder_.appendText(text_, formatFor(textChr_));
  text_.clear();
}

// The whole paragraph takes the layout in force at its end, even if alignment or indents changed
// midway.
void RtfParser::endParagraph() {
  flushText();
  const GroupState& s = state();
  builder_.endParagraph(s.layout, formatFor(s.chr), s.inTable);
}

// Saves a font lookup for each hex escape; a font of -1 uses the document default.
int RtfParser::codePage() {
  const int number = state().chr.font >= 0 ? state().chr.font : defaultFont_;
  if (codePageCacheValid_ && cachedCodePageFont_ == number) return cachedCodePage_;
  codePageCacheValid_ = true;
  cachedCodePageFont_ = number;
  cachedCodePage_ = fonts_.codePage(number, documentCodePage_);
  return cachedCodePage_;
}

// The result refers to a one-entry cache and is overwritten by the next call for another state or
// after formatsChanged(), so pass it on at once and do not keep it.
const RtfCharFormat& RtfParser::formatFor(const CharState& chr) {
  if (formatCacheValid_ && cachedChr_ == chr) return cachedFormat_;
  RtfCharFormat format;
  format.font = fonts_.name(chr.font >= 0 ? chr.font : defaultFont_);
  format.sizeHalfPoints = chr.sizeHalfPoints;
  format.bold = chr.bold;
  format.italic = chr.italic;
  format.underline = chr.underline;
  format.color = colors_.color(chr.color);
  cachedFormat_ = std::move(format);
  cachedChr_ = chr;
  formatCacheValid_ = true;
  return cachedFormat_;
}

}  // namespace

// Leading blanks are tolerated. Throws RtfError for blank input, a missing header and the errors
// found while parsing.
RtfDocument ParseRtf(std::string_view data) {
  const auto start = data.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) throw RtfError("документ пуст");
  if (data.substr(start, 5) != "{\\rtf") throw RtfError("нет заголовка RTF «{\\rtf»");
  return RtfParser(data.substr(start)).parse();
}

}  // namespace tarvolin
