// Malformed RTF ends in an RtfError or a best-effort document: never a crash,
// a hang or runaway memory (the sanitizer and fuzz builds run these too). A
// document that is not whole (no header, cut short inside a group, nested
// too deep) is an error; damage inside a whole document is read around.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "rtf_document.h"

namespace tarvolin {
namespace {

// Either is for random input, where both endings are acceptable and only the absence of a crash,
// hang or foreign exception is tested.
enum class Outcome { Error, Document, Either };

// The name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores.
struct MalformedCase {
  std::string name;
  std::string rtf;
  Outcome outcome;
  // Error: a part of the message; Document: its RtfPlainText; Either: unused.
  std::string detail;
};

std::string repeat(const std::string& piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// The same seed gives the same bytes on each platform, because the standard fixes the sequence of
// minstd_rand. A failure can therefore be repeated from the case name alone. An empty alphabet
// means any byte value, zero included.
std::string garbage(unsigned seed, std::string_view alphabet, std::size_t size) {
  std::minstd_rand random(seed);
  std::string out;
  out.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    out += alphabet.empty() ? static_cast<char>(random() & 0xFF)
                            : alphabet[random() % alphabet.size()];
  }
  return out;
}

// Shared by the cases where input ends before the outermost group is closed, wherever the cut
// falls: in a control word, a hex escape, a table or binary data.
constexpr const char* kCutShort = "документ обрывается внутри незакрытой группы";

std::vector<MalformedCase> malformedCases() {
  using O = Outcome;
  // The trailing space ends the control word. Without it, letters or digits appended by a case
  // would be read as part of the word or its number.
  const std::string header = "{\\rtf1 ";
  // Two limits are errors even inside a skipped group: control words over 32 letters and groups
  // nested deeper than 256. Each is tried well past its limit, and the word limit on both sides of
  // it: 32 letters pass and 33 do not. Numbers that are out of range are no error, and the text
  // around them must survive. The case with a zero byte passes its length of 11, since a string
  // built from the bare literal would stop at that byte.
  std::vector<MalformedCase> cases = {
      {"Empty", "", O::Error, "документ пуст"},
      {"Blank", " \r\n\t ", O::Error, "документ пуст"},
      {"PlainText", "hello world", O::Error, "нет заголовка RTF"},
      {"OtherFormat", "<html>{\\rtf1 a}</html>", O::Error, "нет заголовка RTF"},
      {"TruncatedHeader", "{\\rt", O::Error, "нет заголовка RTF"},
      {"HeaderWithoutBrace", "\\rtf1 {a}", O::Error, "нет заголовка RTF"},
      {"OnlyHeader", "{\\rtf", O::Error, kCutShort},
      {"OnlyHeaderClosed", "{\\rtf}", O::Document, ""},
      {"MissingClosingBraces", "{\\rtf1 {\\b a{\\i b", O::Error, kCutShort},
      {"MissingOutermostBrace", "{\\rtf1 {\\b a}{\\i b}", O::Error, kCutShort},
      {"ExtraClosingBraces", "{\\rtf1 a}}}}", O::Document, "a\n"},
      {"OutermostClosedEarly", "{\\rtf1 {a}}} b}", O::Document, "a\n"},
      {"TruncatedHexAtEnd", "{\\rtf1 a\\'", O::Error, kCutShort},
      {"TruncatedHexOneDigit", "{\\rtf1 a\\'4", O::Error, kCutShort},
      {"TruncatedHexBeforeBrace", "{\\rtf1 a\\'4}", O::Document, "a\n"},
      {"HexWithoutDigits", "{\\rtf1 \\'zz}", O::Document, "zz\n"},
      {"BackslashAtEnd", "{\\rtf1 a\\", O::Error, kCutShort},
      {"WordOf32Letters", header + "\\" + std::string(32, 'a') + " x}", O::Document, "x\n"},
      {"WordOf33Letters", header + "\\" + std::string(33, 'a') + " x}", O::Error,
       "управляющее слово RTF длиннее 32 букв"},
      {"WordOf10000Letters", header + "\\" + std::string(10000, 'a') + "}", O::Error,
       "управляющее слово RTF длиннее 32 букв"},
      {"LongWordInSkippedGroup", header + "{\\*\\x \\" + std::string(10000, 'b') + "}}", O::Error,
       "управляющее слово RTF длиннее 32 букв"},
      {"Nesting100000Open", header + std::string(100000, '{'), O::Error,
       "группы вложены глубже 256 уровней"},
      {"Nesting100000Balanced", header + std::string(100000, '{') + std::string(100001, '}'),
       O::Error, "группы вложены глубже 256 уровней"},
      {"Nesting100000InSkippedGroup", header + "{\\*\\x " + std::string(100000, '{'), O::Error,
       "группы вложены глубже 256 уровней"},
      {"DeepButSoundNesting", header + std::string(200, '{') + "a" + std::string(201, '}'),
       O::Document, "a\n"},
      {"ParameterOf10000Digits", header + "\\fs" + std::string(10000, '9') + " a}", O::Document,
       "a\n"},
      {"ParametersPast32Bits",
       header + "\\fs99999999999999999999 a\\li-99999999999999 b\\fi-2147483648 c" +
           "\\cellx2147483648\\sb2147483647\\sa-2147483649\\par}",
       O::Document, "abc\n"},
      {"UnicodePast32Bits", header + "\\u-2147483649?\\u99999999999?\\uc2147483647\\u65 abc}",
       O::Document, "\uFFFD\uFFFDA\n"},
      {"NegativeUnicodeSkip", header + "\\uc-5\\u65 b}", O::Document, "Ab\n"},
      {"BinLongerThanInput", header + "a\\bin999999999 xyz}", O::Error, kCutShort},
      {"BinPast32Bits", header + "a\\bin99999999999999999999 xyz}", O::Error, kCutShort},
      {"BinNegative", header + "a\\bin-5 b}", O::Document, "ab\n"},
      {"RowWithNoCells", header + "\\trowd\\cellx100\\row\\row}", O::Document, ""},
      {"CellWithoutIntblOrRow", header + "a\\cell b\\cell}", O::Document, "a\tb\n"},
      {"RowEndOutsideTheCellsGroup", header + "{\\trowd\\intbl a\\cell}\\row}", O::Document, "a\n"},
      {"TenThousandEmptyCells", header + repeat("\\cell", 10000) + "\\row}", O::Document,
       std::string(9999, '\t') + "\n"},
      {"CellEdgesWithoutCells", header + repeat("\\cellx-7", 10000) + "a}", O::Document, "a\n"},
      {"UnclosedFontTable", header + "{\\fonttbl{\\f0 Arial", O::Error, kCutShort},
      {"FontTableClosedOnlyByTheDocument", header + "{\\fonttbl{\\f0 Arial}\\f0 a}", O::Error,
       kCutShort},
      {"LongFontName",
       header + "{\\fonttbl{\\f0 " + std::string(100000, 'A') + ";}}" +
           repeat("{\\f0 x}{\\f1 y}", 1000) + "}",
       O::Document, repeat("xy", 1000) + "\n"},
      {"FontTableWithoutNumbers", header + "{\\fonttbl;;Arial;{;}}a}", O::Document, "a\n"},
      {"ColorsOutOfRange",
       header + "{\\colortbl\\red999\\green-5\\blue2147483647;}\\cf1 a\\cf-3 b\\cf2147483647 c}",
       O::Document, "abc\n"},
      {"LoneHighSurrogateAtEnd", header + "\\u-10179", O::Error, kCutShort},
      {"LoneHighSurrogateBeforeBrace", header + "\\u-10179}", O::Document, "\uFFFD\n"},
      {"NulBytes", std::string("{\\rtf1 a\0b}", 11), O::Document, "ab\n"},
      {"StarAtTheRoot", header + "\\*\\x a}", O::Document, ""},
      {"StarBeforeText", header + "{\\* a}b}", O::Document, "b\n"},
      {"GarbageWithoutHeader", garbage(7, "", 4096), O::Either, ""},
  };
  // The garbage follows a valid header, because without one the reader would stop at the header
  // check and the bytes would never reach the parser.
  for (unsigned seed = 1; seed <= 4; ++seed) {
    cases.push_back(
        {"BinaryGarbage" + std::to_string(seed), header + garbage(seed, "", 65536), O::Either, ""});
    // Braces, backslashes and letters of common control words make groups, words and escapes far
    // likelier than random bytes do. The backslash stands in the alphabet three times to come up
    // more often.
    cases.push_back({"RtfAlphabetGarbage" + std::to_string(seed),
                     header + garbage(seed, "{}\\\\\\'*;~- abcfilrsux0129\xe0\xff\n", 65536),
                     O::Either, ""});
  }
  return cases;
}

class RtfMalformedInput : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(RtfMalformedInput, EndsInErrorOrDocument) {
  const MalformedCase& c = GetParam();
  // Only RtfError is an accepted failure. Another exception type is not caught here and fails the
  // test.
  try {
    const RtfDocument document = ParseRtf(c.rtf);
    // Turning the document into text is inside the try as well, so a damaged document that was
    // accepted must also survive being walked.
    const std::string text = RtfPlainText(document);
    // Document and Either both pass this line. The text is cut to 200 bytes to keep the message
    // short for large inputs.
    EXPECT_NE(c.outcome, Outcome::Error) << "parsed to: " << text.substr(0, 200);
    if (c.outcome == Outcome::Document) {
      EXPECT_EQ(text, c.detail);
    }
  } catch (const RtfError& error) {
    EXPECT_NE(c.outcome, Outcome::Document) << error.what();
    if (c.outcome == Outcome::Error) {
      // The detail only has to occur somewhere in the message, so the reader may add a position or
      // other context around it.
      EXPECT_NE(std::string(error.what()).find(c.detail), std::string::npos) << error.what();
    }
  }
}

// The generator gives each case its own name in the test report in place of a running number.
INSTANTIATE_TEST_SUITE_P(RtfReader, RtfMalformedInput, ::testing::ValuesIn(malformedCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvolin
