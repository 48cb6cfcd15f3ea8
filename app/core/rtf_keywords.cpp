/*
 * Turns the name of an RTF control word, without its backslash, into a table entry that tells
 * which action the word stands for. The table is a compile-time constant, so a lookup allocates
 * nothing and needs no set-up call. Many names share one action: the underline styles from "uld"
 * to "ulwave" become the plain underline, and "sect" counts as a paragraph end like "par". Words
 * that stand for a single character share one action too and differ by the Unicode code point in
 * their entry, such as 0x2014 for "emdash". A new word needs just one more entry, placed in order.
 */
#include "rtf_keywords.h"

#include <algorithm>
#include <array>

namespace tarvolin {
namespace {

using K = RtfKeyword;

// Sorted by name for the binary search.
constexpr std::array kKeywords = {
    RtfKeywordEntry{"aftnsep", K::SkipDestination},
    RtfKeywordEntry{"aftnsepc", K::SkipDestination},
    RtfKeywordEntry{"annotation", K::SkipDestination},
    RtfKeywordEntry{"ansicpg", K::AnsiCodePage},
    RtfKeywordEntry{"atnauthor", K::SkipDestination},
    RtfKeywordEntry{"atnid", K::SkipDestination},
    RtfKeywordEntry{"author", K::SkipDestination},
    RtfKeywordEntry{"b", K::Bold},
    RtfKeywordEntry{"blue", K::Blue},
    RtfKeywordEntry{"bullet", K::Character, 0x2022},
    RtfKeywordEntry{"buptim", K::SkipDestination},
    RtfKeywordEntry{"cell", K::Cell},
    RtfKeywordEntry{"cellx", K::CellEdge},
    RtfKeywordEntry{"cf", K::Color},
    RtfKeywordEntry{"colorschememapping", K::SkipDestination},
    RtfKeywordEntry{"colortbl", K::ColorTable},
    RtfKeywordEntry{"comment", K::SkipDestination},
    RtfKeywordEntry{"cpg", K::FontCodePage},
    RtfKeywordEntry{"creatim", K::SkipDestination},
    RtfKeywordEntry{"datastore", K::SkipDestination},
    RtfKeywordEntry{"deff", K::DefaultFont},
    RtfKeywordEntry{"deftab", K::DefaultTab},
    RtfKeywordEntry{"doccomm", K::SkipDestination},
    RtfKeywordEntry{"emdash", K::Character, 0x2014},
    RtfKeywordEntry{"emspace", K::Character, 0x2003},
    RtfKeywordEntry{"endash", K::Character, 0x2013},
    RtfKeywordEntry{"enspace", K::Character, 0x2002},
    RtfKeywordEntry{"f", K::Font},
    RtfKeywordEntry{"fcharset", K::FontCharset},
    RtfKeywordEntry{"fi", K::FirstIndent},
    RtfKeywordEntry{"filetbl", K::SkipDestination},
    RtfKeywordEntry{"fldinst", K::SkipDestination},
    RtfKeywordEntry{"fonttbl", K::FontTable},
    RtfKeywordEntry{"footer", K::SkipDestination},
    RtfKeywordEntry{"footerf", K::SkipDestination},
    RtfKeywordEntry{"footerl", K::SkipDestination},
    RtfKeywordEntry{"footerr", K::SkipDestination},
    RtfKeywordEntry{"footnote", K::SkipDestination},
    RtfKeywordEntry{"fs", K::FontSize},
    RtfKeywordEntry{"ftncn", K::SkipDestination},
    RtfKeywordEntry{"ftnsep", K::SkipDestination},
    RtfKeywordEntry{"ftnsepc", K::SkipDestination},
    RtfKeywordEntry{"generator", K::SkipDestination},
    RtfKeywordEntry{"green", K::Green},
    RtfKeywordEntry{"header", K::SkipDestination},
    RtfKeywordEntry{"headerf", K::SkipDestination},
    RtfKeywordEntry{"headerl", K::SkipDestination},
    RtfKeywordEntry{"headerr", K::SkipDestination},
    RtfKeywordEntry{"i", K::Italic},
    RtfKeywordEntry{"info", K::SkipDestination},
    RtfKeywordEntry{"intbl", K::InTable},
    RtfKeywordEntry{"keywords", K::SkipDestination},
    RtfKeywordEntry{"latentstyles", K::SkipDestination},
    RtfKeywordEntry{"ldblquote", K::Character, 0x201C},
    RtfKeywordEntry{"li", K::LeftIndent},
    RtfKeywordEntry{"lin", K::LeftIndent},
    RtfKeywordEntry{"line", K::Line},
    RtfKeywordEntry{"listoverridetable", K::SkipDestination},
    RtfKeywordEntry{"listtable", K::SkipDestination},
    RtfKeywordEntry{"lquote", K::Character, 0x2018},
    RtfKeywordEntry{"nestcell", K::NestCell},
    RtfKeywordEntry{"nestrow", K::NestRow},
    RtfKeywordEntry{"nonesttables", K::SkipDestination},
    RtfKeywordEntry{"nonshppict", K::SkipDestination},
    RtfKeywordEntry{"object", K::SkipDestination},
    RtfKeywordEntry{"operator", K::SkipDestination},
    RtfKeywordEntry{"par", K::Par},
    RtfKeywordEntry{"pard", K::Pard},
    RtfKeywordEntry{"pgdsctbl", K::SkipDestination},
    RtfKeywordEntry{"pict", K::SkipDestination},
    RtfKeywordEntry{"plain", K::Plain},
    RtfKeywordEntry{"pn", K::SkipDestination},
    RtfKeywordEntry{"printim", K::SkipDestination},
    RtfKeywordEntry{"qc", K::AlignCenter},
    RtfKeywordEntry{"qd", K::AlignJustify},
    RtfKeywordEntry{"qj", K::AlignJustify},
    RtfKeywordEntry{"ql", K::AlignLeft},
    RtfKeywordEntry{"qmspace", K::Character, 0x2005},
    RtfKeywordEntry{"qr", K::AlignRight},
    RtfKeywordEntry{"rdblquote", K::Character, 0x201D},
    RtfKeywordEntry{"red", K::Red},
    RtfKeywordEntry{"revtbl", K::SkipDestination},
    RtfKeywordEntry{"revtim", K::SkipDestination},
    RtfKeywordEntry{"ri", K::RightIndent},
    RtfKeywordEntry{"rin", K::RightIndent},
    RtfKeywordEntry{"row", K::Row},
    RtfKeywordEntry{"rquote", K::Character, 0x2019},
    RtfKeywordEntry{"rsidtbl", K::SkipDestination},
    RtfKeywordEntry{"sa", K::SpaceAfter},
    RtfKeywordEntry{"sb", K::SpaceBefore},
    RtfKeywordEntry{"sect", K::Par},
    RtfKeywordEntry{"shp", K::SkipDestination},
    RtfKeywordEntry{"stylesheet", K::SkipDestination},
    RtfKeywordEntry{"subject", K::SkipDestination},
    RtfKeywordEntry{"tab", K::Tab},
    RtfKeywordEntry{"tc", K::SkipDestination},
    RtfKeywordEntry{"template", K::SkipDestination},
    RtfKeywordEntry{"themedata", K::SkipDestination},
    RtfKeywordEntry{"title", K::SkipDestination},
    RtfKeywordEntry{"tqc", K::TabCenter},
    RtfKeywordEntry{"tqdec", K::TabRight},
    RtfKeywordEntry{"tqr", K::TabRight},
    RtfKeywordEntry{"trowd", K::RowDefaults},
    RtfKeywordEntry{"tx", K::TabStop},
    RtfKeywordEntry{"txe", K::SkipDestination},
    RtfKeywordEntry{"u", K::Unicode},
    RtfKeywordEntry{"uc", K::UnicodeSkip},
    RtfKeywordEntry{"ul", K::Underline},
    RtfKeywordEntry{"uld", K::Underline},
    RtfKeywordEntry{"uldash", K::Underline},
    RtfKeywordEntry{"uldashd", K::Underline},
    RtfKeywordEntry{"uldashdd", K::Underline},
    RtfKeywordEntry{"uldb", K::Underline},
    RtfKeywordEntry{"ulnone", K::UnderlineNone},
    RtfKeywordEntry{"ulth", K::Underline},
    RtfKeywordEntry{"ulw", K::Underline},
    RtfKeywordEntry{"ulwave", K::Underline},
    RtfKeywordEntry{"upr", K::SkipDestination},
    RtfKeywordEntry{"userprops", K::SkipDestination},
    RtfKeywordEntry{"xe", K::SkipDestination},
    RtfKeywordEntry{"xmlnstbl", K::SkipDestination},
};

// Plain character order, in which a name comes before the longer names that begin with it: "li",
// "lin", "line", then "listoverridetable". It is constexpr because the check below runs during
// compilation. The lookup's own comparison has to order names the same way.
constexpr bool byName(const RtfKeywordEntry& a, const RtfKeywordEntry& b) {
  return a.name < b.name;
}

// An entry out of place stops the build instead of making the binary search miss words that are in
// the table. Putting "footnote" ahead of "footer", for example, fails here. Equal neighbours still
// count as sorted, so a name entered twice passes, and the lookup then returns the first of the
// two.
static_assert(std::is_sorted(kKeywords.begin(), kKeywords.end(), byName));

}  // namespace

// Gives nullptr for a word the table lacks, including an empty name, so the caller has to test the
// result before using it. The match is exact and case-sensitive: "par" is found, "Par" is not. The
// name must come without its numeric parameter, as "fs" and not "fs24".
const RtfKeywordEntry* findRtfKeyword(std::string_view name) {
  // Finds the first entry whose name is not less than the key. The comparison takes an entry and a
  // bare name, so no entry has to be built around the key just to search for it.
  const auto it = std::lower_bound(
      kKeywords.begin(), kKeywords.end(), name,
      [](const RtfKeywordEntry& entry, std::string_view key) { return entry.name < key; });
  // The search gives a position, not a match: "cello" lands on "cellx", and a key sorting after
  // "xmlnstbl" lands on the end. The end test must come first, since the end iterator may not be
  // dereferenced.
  if (it == kKeywords.end() || it->name != name) return nullptr;
  // Turns the iterator into a plain pointer. It points into the constant table, so it stays valid
  // for the whole run and the caller must not free it.
  return &*it;
}

}  // namespace tarvolin
