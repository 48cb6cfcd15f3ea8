// The RTF reader on small documents, one feature per table or fixture.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rtf_document.h"

namespace tarvolin {
namespace {

std::string plain(std::string_view rtf) { return RtfPlainText(ParseRtf(rtf)); }

// A wrong index or a block of the other kind throws, which fails the test instead of reading a
// wrong object. The result refers into the document, so the document must outlive it.
const RtfParagraph& paragraphAt(const RtfDocument& document, std::size_t index) {
  return std::get<RtfParagraph>(document.blocks.at(index));
}

const RtfTable& tableAt(const RtfDocument& document, std::size_t index) {
  return std::get<RtfTable>(document.blocks.at(index));
}

// The plain text ends each paragraph or table row with a line feed, which is why even one-word
// documents expect one.
struct TextCase {
  const char* name;
  const char* rtf;
  const char* text;  // RtfPlainText of the document
};

void expectTexts(const TextCase* begin, const TextCase* end) {
  for (const TextCase* c = begin; c != end; ++c) {
    // The trace adds the case name to a failure, as the line number is the same for the whole
    // table.
    SCOPED_TRACE(c->name);
    EXPECT_EQ(plain(c->rtf), c->text);
  }
}

// The order of precedence is the font's \cpg, then its \fcharset, then the document's \ansicpg,
// then 1252. The byte e9 tells the pages apart: it is й in 1251 and é in 1252. The font in force
// belongs to the group, so in the row with two fonts the byte after the inner group is é again.
TEST(RtfReader, DecodesHexEscapesByTheCodePageInForce) {
  static constexpr TextCase kCases[] = {
      {"1251 by document and font",
       R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset204 Arial;}}\f0 \'cf\'f0\'e8\'e2\'e5\'f2\par})",
       "Привет\n"},
      {"1251 by the font charset alone",
       R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 Arial;}}\f0 \'d8\'ea\'e0\'eb\'e0})", "Шкала\n"},
      {"1251 by the document alone", R"({\rtf1\ansi\ansicpg1251 \'c3\'eb\'e0\'e7\'e3\'ee})",
       "Глазго\n"},
      {"1251 upper-case hex and its extra letters",
       R"({\rtf1\ansicpg1251 \'C0\'a8\'b8 \'b9 5 \'ab\'bb})", "АЁё № 5 «»\n"},
      {"1251 unescaped 8-bit bytes", "{\\rtf1\\ansicpg1251 \xc4\xe0}", "Да\n"},
      {"1252 declared",
       R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset0 Arial;}}\f0 caf\'e9 \'80 \'93q\'94})",
       "café € “q”\n"},
      {"1252 by a Western font without \\ansicpg",
       R"({\rtf1\ansi{\fonttbl{\f0\fcharset0 Arial;}}\f0 na\'efve})", "naïve\n"},
      {"1252 when nothing is declared", R"({\rtf1 \'e9})", "é\n"},
      {"a Cyrillic font inside a Western document",
       R"({\rtf1\ansicpg1252{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset204 Arial Cyr;}}\f0 \'e9 {\f1 \'e9}\'e9})",
       "é йé\n"},
      {"\\cpg of the font wins over its charset",
       R"({\rtf1\ansicpg1252{\fonttbl{\f0\fcharset0\cpg1251 Arial;}}\f0 \'e9})", "й\n"},
      {"the default font's charset applies before any \\f",
       R"({\rtf1\deff1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset204 B;}}\'e9})", "й\n"},
  };
  expectTexts(std::begin(kCases), std::end(kCases));
}

TEST(RtfReader, ReadsUnicodeAndSkipsItsFallback) {
  static constexpr TextCase kCases[] = {
      {"one fallback character by default", R"({\rtf1 \u1055?\u1088?x})", "Прx\n"},
      {"a hex escape is one fallback character", R"({\rtf1 \u1055\'3fA})", "ПA\n"},
      {"\\uc2 skips two", R"({\rtf1\uc2 \u1055\'3f\'3fX})", "ПX\n"},
      {"\\uc2 counts letters of a text run", R"({\rtf1\uc2\u1055 abX})", "ПX\n"},
      {"\\uc0 skips nothing", R"({\rtf1\uc0\u1055 X})", "ПX\n"},
      {"\\uc is scoped by the group", R"({\rtf1{\uc2\u1055??}\u1056?x})", "ПРx\n"},
      {"the fallback ends with its group", R"({\rtf1{\u1055}X})", "ПX\n"},
      {"a negative value is taken modulo 65536", R"({\rtf1 \u-3913?})", "\uF0B7\n"},
      {"a negative value of a letter", R"({\rtf1 \u-1279?})", "\uFB01\n"},
      {"a surrogate pair forms one character", R"({\rtf1 \u-10179?\u-8704?})", "\U0001F600\n"},
      {"a lone surrogate is replaced", R"({\rtf1 \u-10179? x})", "\uFFFD x\n"},
      {"out of the 16-bit range is replaced", R"({\rtf1 \u70000?})", "\uFFFD\n"},
  };
  expectTexts(std::begin(kCases), std::end(kCases));
}

TEST(RtfReader, ReadsSymbolsAndSpecialCharacters) {
  static constexpr TextCase kCases[] = {
      {"escaped braces and backslash", R"({\rtf1 \{a\}\\})", "{a}\\\n"},
      {"non-breaking space", R"({\rtf1 a\~b})", "a\u00A0b\n"},
      {"optional hyphen shows nothing", R"({\rtf1 a\-b})", "ab\n"},
      {"non-breaking hyphen", R"({\rtf1 a\_b})", "a\u2011b\n"},
      {"dashes and bullet", R"({\rtf1 \emdash\endash\bullet})", "—–•\n"},
      {"quotes", R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote})", "‘a’ “b”\n"},
      {"tab word and tab character", "{\\rtf1 a\\tab b\tc}", "a\tb\tc\n"},
      {"line ends in the source are ignored", "{\\rtf1 a\r\nb\nc}", "abc\n"},
      {"backslash before a line end is a paragraph", "{\\rtf1 a\\\nb}", "a\nb\n"},
      {"the delimiting space belongs to the word", R"({\rtf1 \b  two})", " two\n"},
      {"\\bin data is stepped over", R"({\rtf1 a\bin3 {}\b})", "ab\n"},
  };
  expectTexts(std::begin(kCases), std::end(kCases));
}

// \line adds a line feed to the current run, while \par closes the block. The second of two \par
// words in a row closes a paragraph that has no runs, and that empty paragraph is kept as a blank
// line.
TEST(RtfReader, LineBreaksStayInsideTheParagraph) {
  const RtfDocument document = ParseRtf(R"({\rtf1 a\line b\par\par c})");
  ASSERT_EQ(document.blocks.size(), 3u);
  EXPECT_EQ(paragraphAt(document, 0).runs.at(0).text, "a\nb");
  EXPECT_TRUE(paragraphAt(document, 1).runs.empty());
  EXPECT_EQ(paragraphAt(document, 2).runs.at(0).text, "c");
  EXPECT_EQ(RtfPlainText(document), "a\nb\n\nc\n");
}

// \par ends a paragraph and does not open one, so nothing is left over at the closing brace. In
// the second document the space only ends the control word and is not text.
TEST(RtfReader, FinalParMakesNoEmptyParagraph) {
  EXPECT_EQ(ParseRtf(R"({\rtf1 a\par})").blocks.size(), 1u);
  EXPECT_EQ(ParseRtf(R"({\rtf1 a\par })").blocks.size(), 1u);
}

// A closing brace brings back the format that was in force at the opening one, so d is bold again
// without italic, and e has neither.
TEST(RtfReader, GroupsRestoreCharacterFormatting) {
  const RtfDocument document = ParseRtf(R"({\rtf1 a{\b b{\i c}d}e})");
  const auto& runs = paragraphAt(document, 0).runs;
  // The loop indexes kRuns by the number of runs, so a different count has to stop the test before
  // it reads past the table.
  ASSERT_EQ(runs.size(), 5u);
  struct Expected {
    const char* text;
    bool bold;
    bool italic;
  };
  static constexpr Expected kRuns[] = {
      {"a", false, false}, {"b", true, false},  {"c", true, true},
      {"d", true, false},  {"e", false, false},
  };
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].text, kRuns[i].text);
    EXPECT_EQ(runs[i].format.bold, kRuns[i].bold);
    EXPECT_EQ(runs[i].format.italic, kRuns[i].italic);
  }
}

// A toggle word without a number switches on and with 0 switches off, each one leaving the other
// two alone. The flags are spelled as letters, so a failure shows at once which of them is wrong.
TEST(RtfReader, TogglesAndPlainResetCharacterFormatting) {
  const RtfDocument document =
      ParseRtf(R"({\rtf1 \b\i\ul a\b0 b\i0 c\ulnone d\ul e\ul0 f\b\i\ul\fs40\cf1 g\plain h})");
  const auto& runs = paragraphAt(document, 0).runs;
  ASSERT_EQ(runs.size(), 8u);
  const auto flags = [](const RtfRun& run) {
    return std::string(run.format.bold ? "b" : "") + (run.format.italic ? "i" : "") +
           (run.format.underline ? "u" : "");
  };
  static constexpr const char* kFlags[] = {"biu", "iu", "u", "", "u", "", "biu", ""};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(runs[i].text);
    EXPECT_EQ(flags(runs[i]), kFlags[i]);
  }
  EXPECT_EQ(runs[6].format.sizeHalfPoints, 40);
  // \plain has to clear size and colour as well as the three flags, so the whole format is
  // compared with a default one.
  EXPECT_EQ(runs[7].format, RtfCharFormat{});
}

// Runs are split by the resulting format, not by control words or braces. \b0 where nothing is
// bold, or \b\b0 before any text, leaves the format as it was and must not cut the run.
TEST(RtfReader, RunsMergeWhileTheFormatIsTheSame) {
  const RtfDocument document = ParseRtf(R"({\rtf1 a{b}\b0 c{\b\b0 d}})");
  const auto& runs = paragraphAt(document, 0).runs;
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "abcd");
}

// The font table mixes entries in their own group with one that has none, and the alternative name
// nested in the second font must not become part of its name. The colour table starts with an
// empty entry at number 0, so \cf1 is the red one.
TEST(RtfReader, ReadsFontsSizesAndColours) {
  const RtfDocument document =
      ParseRtf(R"({\rtf1\ansi\deff0{\fonttbl{\f0\froman\fcharset204 Times New Roman;})"
               R"({\f1\fswiss Arial{\*\falt Helvetica};}\f2\fnil Tahoma;})"
               R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
               R"(\fs20 a\f1\fs28\cf1 b\f2\cf2 c\f7\cf9 d\par})");
  EXPECT_EQ(document.defaultFont, "Times New Roman");
  const auto& runs = paragraphAt(document, 0).runs;
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].format.font, "Times New Roman");
  EXPECT_EQ(runs[0].format.sizeHalfPoints, 20);
  EXPECT_EQ(runs[0].format.color, 0u);
  EXPECT_EQ(runs[1].format.font, "Arial");
  EXPECT_EQ(runs[1].format.sizeHalfPoints, 28);
  // Colours are packed as 0xRRGGBB, so red 255 alone is FF0000.
  EXPECT_EQ(runs[1].format.color, 0xFF0000u);
  EXPECT_EQ(runs[2].format.font, "Tahoma");
  EXPECT_EQ(runs[2].format.color, 0x0000FFu);
  // A font or colour missing from the tables falls back to the defaults.
  EXPECT_EQ(runs[3].format.font, "");
  EXPECT_EQ(runs[3].format.color, 0u);
}

// The bytes of a font name are decoded by that font's own charset, here 1251, although the
// document declares no code page.
TEST(RtfReader, DecodesCyrillicFontNames) {
  const RtfDocument document =
      ParseRtf(R"({\rtf1{\fonttbl{\f0\fcharset204 \'d2\'e0\'e9\'ec\'f1;}}\f0 x})");
  EXPECT_EQ(paragraphAt(document, 0).runs.at(0).format.font, "Таймс");
}

// Indents and spacing are kept as the file gives them, with the sign: a negative first-line indent
// is a hanging one and must not be cut to zero.
TEST(RtfReader, ReadsParagraphLayout) {
  const RtfDocument document =
      ParseRtf(R"({\rtf1\pard\qc\li720\ri360\fi-360\sb120\sa240 x\par y\par\pard\qr z\par})");
  const RtfParagraph& first = paragraphAt(document, 0);
  EXPECT_EQ(first.align, RtfAlign::Center);
  EXPECT_EQ(first.leftIndent, 720);
  EXPECT_EQ(first.rightIndent, 360);
  EXPECT_EQ(first.firstIndent, -360);
  EXPECT_EQ(first.spaceBefore, 120);
  EXPECT_EQ(first.spaceAfter, 240);
  // The layout carries over to the next paragraph until \pard.
  EXPECT_EQ(paragraphAt(document, 1).align, RtfAlign::Center);
  // \par starts the next paragraph with the same layout. Only \pard puts alignment and indents
  // back to their defaults, as the third paragraph shows.
  EXPECT_EQ(paragraphAt(document, 1).leftIndent, 720);
  const RtfParagraph& third = paragraphAt(document, 2);
  EXPECT_EQ(third.align, RtfAlign::Right);
  EXPECT_EQ(third.leftIndent, 0);
  EXPECT_EQ(third.firstIndent, 0);
}

TEST(RtfReader, ReadsEveryAlignment) {
  const RtfDocument document = ParseRtf(R"({\rtf1\ql a\par\qc b\par\qr c\par\qj d\par})");
  static constexpr RtfAlign kAligns[] = {RtfAlign::Left, RtfAlign::Center, RtfAlign::Right,
                                         RtfAlign::Justify};
  ASSERT_EQ(document.blocks.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(paragraphAt(document, i).align, kAligns[i]);
}

// \tqr and \tqc set the kind of the next \tx only, and a \tx with no such word before it is a left
// tab. Like the rest of the layout, the stops pass on to the next paragraph and are dropped by
// \pard.
TEST(RtfReader, ReadsTabStopsAndTheDefaultTabWidth) {
  const RtfDocument document =
      ParseRtf(R"({\rtf1\deftab708\pard\fi-397\li397\tx397\tqr\tx5000\tqc\tx6000 1.\tab a\par )"
               R"(b\par\pard c\par})");
  EXPECT_EQ(document.defaultTabWidth, 708);
  const std::vector<RtfTabStop> expected = {
      {397, RtfTabKind::Left}, {5000, RtfTabKind::Right}, {6000, RtfTabKind::Center}};
  EXPECT_EQ(paragraphAt(document, 0).tabStops, expected);
  EXPECT_EQ(paragraphAt(document, 1).tabStops, expected);
  EXPECT_TRUE(paragraphAt(document, 2).tabStops.empty());
  // Without \deftab the width is 720.
  EXPECT_EQ(ParseRtf(R"({\rtf1 x})").defaultTabWidth, 720);
}

// A group that opens with \* is skipped whole, nested groups included, when its word is not known.
// An unknown word without \* is only ignored itself, and the text of its group stays. Style sheet,
// document information, headers, footers and pictures are skipped without needing \*, and of a
// field only the result is shown.
TEST(RtfReader, SkipsDestinationsThatAreNotBodyText) {
  static constexpr TextCase kCases[] = {
      {"optional destination", R"({\rtf1{\*\foo bar {nested}}visible})", "visible\n"},
      {"optional destination after text", R"({\rtf1 a{\*\bkmkstart x}b})", "ab\n"},
      {"style sheet",
       R"({\rtf1{\stylesheet{\s0\fs24 Normal;}{\s1\b heading 1;}}{\info{\title T}{\author A}}body})",
       "body\n"},
      {"header, footer, picture",
       R"({\rtf1{\header h}{\footer f}{\headerl hl}{\pict\wmetafile8 0123abcd}text})", "text\n"},
      {"field instruction skipped, result kept",
       R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link\n"},
      {"unknown destination without \\* keeps its text", R"({\rtf1{\unknownword text}})", "text\n"},
      {"the font and colour tables are no text",
       R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}x})", "x\n"},
  };
  expectTexts(std::begin(kCases), std::end(kCases));
}

// \cellx words list the right edges of a row, \cell closes a cell and \row closes the row. Edges
// are matched to cells by order. Rows that follow each other directly join into one table block,
// so the document has three blocks: text, table, text.
TEST(RtfReader, CollectsCellsIntoRowsAndRowsIntoOneTable) {
  const RtfDocument document =
      ParseRtf(R"({\rtf1 before\par)"
               R"(\trowd\cellx1000\cellx2500\cellx4000\pard\intbl A\cell B\cell C\cell\row)"
               R"(\trowd\cellx1000\cellx2500\cellx4000\pard\intbl D\cell E\par F\cell \cell\row)"
               R"(\pard after\par})");
  ASSERT_EQ(document.blocks.size(), 3u);
  const RtfTable& table = tableAt(document, 1);
  ASSERT_EQ(table.rows.size(), 2u);
  for (const RtfRow& row : table.rows) {
    ASSERT_EQ(row.cells.size(), 3u);
    EXPECT_EQ(row.cells[0].rightEdge, 1000);
    EXPECT_EQ(row.cells[1].rightEdge, 2500);
    EXPECT_EQ(row.cells[2].rightEdge, 4000);
  }
  // \par inside a cell adds a paragraph to that cell and does not end it. A cell with nothing in
  // it still holds one empty paragraph.
  EXPECT_EQ(table.rows[1].cells[1].paragraphs.size(), 2u);
  EXPECT_EQ(table.rows[1].cells[2].paragraphs.size(), 1u);
  // Cells are joined by tabs and the paragraphs of a cell by a space. The empty last cell of the
  // second row leaves a tab at the end of the line.
  EXPECT_EQ(RtfPlainText(document), "before\nA\tB\tC\nD\tE F\t\nafter\n");
}

// The \par between the rows stands outside a table and becomes an empty paragraph of its own. It
// is block 1, so the second table is block 2.
TEST(RtfReader, ParagraphBetweenRowsSeparatesTables) {
  const RtfDocument document = ParseRtf(
      R"({\rtf1\trowd\cellx100\intbl a\cell\row\pard\par\trowd\cellx100\intbl b\cell\row})");
  ASSERT_EQ(document.blocks.size(), 3u);
  EXPECT_EQ(tableAt(document, 0).rows.size(), 1u);
  EXPECT_EQ(tableAt(document, 2).rows.size(), 1u);
}

TEST(RtfReader, CellsWithoutEdgesOrRowEndStillFormARow) {
  // Word repeats the row definition before \row; the edges in force at \row count.
  const RtfDocument repeated =
      ParseRtf(R"({\rtf1\intbl a\cell b\cell\trowd\cellx300\cellx900\row})");
  const RtfRow& row = tableAt(repeated, 0).rows.at(0);
  EXPECT_EQ(row.cells.at(0).rightEdge, 300);
  EXPECT_EQ(row.cells.at(1).rightEdge, 900);

  // No \row closes this row, so the end of the document does, and the text after the last \cell
  // becomes a third cell. Only one edge was given, and cells beyond the list of edges get 0.
  const RtfDocument unterminated = ParseRtf(R"({\rtf1\trowd\cellx300\intbl a\cell b\cell c})");
  const RtfRow& open = tableAt(unterminated, 0).rows.at(0);
  ASSERT_EQ(open.cells.size(), 3u);
  EXPECT_EQ(open.cells[0].rightEdge, 300);
  EXPECT_EQ(open.cells[1].rightEdge, 0);
  EXPECT_EQ(RtfPlainText(unterminated), "a\tb\tc\n");
}

// A \row with no cells collected since the last one is ignored, both before any table and right
// after a finished row. It must neither add an empty row nor split the paragraph from the table.
TEST(RtfReader, RowWithoutCellsAddsNothing) {
  const RtfDocument document = ParseRtf(
      R"({\rtf1\trowd\cellx100\row\row a\par\trowd\cellx100\intbl b\cell\row\row\pard c})");
  ASSERT_EQ(document.blocks.size(), 3u);
  EXPECT_EQ(tableAt(document, 1).rows.size(), 1u);
  EXPECT_EQ(RtfPlainText(document), "a\nb\nc\n");
}

// Inner cells become parts of the outer cell and show up joined by spaces. The group with the
// inner row's properties is skipped, so its \trowd and \cellx cannot replace the definition of the
// outer row.
TEST(RtfReader, NestedTableCellsFlattenIntoTheOuterCell) {
  const RtfDocument document = ParseRtf(
      R"({\rtf1\intbl x\nestcell y\nestcell{\*\nesttableprops\trowd\cellx50\nestrow}z\cell\row})");
  EXPECT_EQ(RtfPlainText(document), "x y z\n");
}

// Reading stops at the brace that closes the first group, even if another whole document follows.
// White space before the header is allowed.
TEST(RtfReader, IgnoresWhatFollowsTheOutermostGroup) {
  EXPECT_EQ(plain(R"({\rtf1 a}b{\rtf1 c})"), "a\n");
  EXPECT_EQ(plain(" \r\n{\\rtf1 a}"), "a\n");
}

}  // namespace
}  // namespace tarvolin
