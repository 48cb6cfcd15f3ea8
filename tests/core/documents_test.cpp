// The built-in reference documents: they must parse, carry their titles and
// sections, agree with the scales' item tables, and the bibliography must
// hold nine well-formed entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "apache.h"
#include "gcs.h"
#include "mods.h"
#include "nihss.h"
#include "rtf_document.h"
#include "saps.h"
#include "sofa.h"

namespace {

using tarvolin::RtfDocument;
using tarvolin::RtfParagraph;
using tarvolin::RtfTable;
using tarvolin::ScaleList;

// The macro has to be a string literal, since it is joined to the path at compile time. The tests
// thus read the documents from the source tree.
const std::filesystem::path kDocumentDir = TARVOLIN_SOURCE_DIR "/resources/documents/";

// The hundreds are the scale documents listed in kScaleDocuments; 1000 is the bibliography.
constexpr int kShippedIds[] = {100, 200, 300, 400, 500, 600, 1000};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error, which is why the first test asserts that the data is not empty.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream data;
  data << in.rdbuf();
  return data.str();
}

std::string ReadDocument(int id) { return ReadFile(kDocumentDir / (std::to_string(id) + ".rtf")); }

// Returns a view into the argument, so the string behind it must outlive the result. CellText and
// TopParagraphs copy it for that reason.
std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::string Text(const RtfParagraph& p) {
  std::string text;
  for (const auto& run : p.runs) text += run.text;
  return text;
}

std::string CellText(const tarvolin::RtfCell& cell) {
  std::string text;
  for (const auto& p : cell.paragraphs) {
    // Joins the paragraphs of a cell with one space, so that the words at their borders do not run
    // together.
    if (!text.empty()) text += ' ';
    text += Text(p);
  }
  return std::string(Trim(text));
}

// Accepts a number only if it fills the whole string: "12" parses, while "12 ", "1-2" and a value
// too large for int do not. Callers trim first where blanks may occur.
std::optional<int> ParseInt(std::string_view s) {
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// ISBN-10 (last character may be X) or ISBN-13, hyphens allowed.
bool IsValidIsbn(std::string_view text) {
  std::string d;
  for (char c : text)
    if (c != '-') d += c;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // Weights run from 10 down to 1 and the sum must divide by 11. For 0306406152 it is 27 + 42 + 24
  // + 24 + 3 + 10 + 2 = 132 = 12 * 11. X stands for 10 and is accepted in the last place alone.
  if (d.size() == 10) {
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
      int v;
      if (digit(d[i]))
        v = d[i] - '0';
      else if (i == 9 && d[i] == 'X')
        v = 10;
      else
        return false;
      sum += (10 - i) * v;
    }
    return sum % 11 == 0;
  }
  // Weights alternate between 1 and 3 and the sum must divide by 10: 9780306406157 gives 100.
  if (d.size() == 13) {
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
      if (!digit(d[i])) return false;
      sum += (i % 2 == 0 ? 1 : 3) * (d[i] - '0');
    }
    return sum % 10 == 0;
  }
  return false;
}

// The top-level paragraphs of a document with their block positions.
struct TopParagraph {
  std::size_t block;
  // Points into the document's blocks, so the RtfDocument must stay alive and unchanged while this
  // is in use.
  const RtfParagraph* paragraph;
  std::string text;  // trimmed
};

std::vector<TopParagraph> TopParagraphs(const RtfDocument& doc) {
  std::vector<TopParagraph> out;
  for (std::size_t i = 0; i < doc.blocks.size(); ++i)
    if (const auto* p = std::get_if<RtfParagraph>(&doc.blocks[i]))
      out.push_back({i, p, std::string(Trim(Text(*p)))});
  return out;
}

// Runs that hold only blanks are skipped, as their format cannot be seen. A paragraph without
// visible text counts as not bold.
bool AllBold(const RtfParagraph& p) {
  bool any = false;
  for (const auto& run : p.runs) {
    if (Trim(run.text).empty()) continue;
    if (!run.format.bold) return false;
    any = true;
  }
  return any;
}

// Size of the first visible run in half-points, so 24 means 12 pt; 0 if nothing is visible.
int FirstSize(const RtfParagraph& p) {
  for (const auto& run : p.runs)
    if (!Trim(run.text).empty()) return run.format.sizeHalfPoints;
  return 0;
}

struct ScaleDocument {
  int id;
  const char* englishTitle;
  const char* russianTitle;
  // A function and not a span, so the lists are fetched when a test runs and not while the static
  // table is being set up.
  std::span<const ScaleList> (*lists)();
};

const ScaleDocument kScaleDocuments[] = {
    {100, "Glasgow Coma Score", "Шкала мозговых ком Глазго", tarvolin::GcsLists},
    {200, "National Institute of Health Stroke Scale",
     "Шкала инсульта Национального института здоровья", tarvolin::NihssLists},
    {300, "Sepsis-related Organ Failure Assessments Score",
     "Шкала оценки органной недостаточности, связанной с сепсисом", tarvolin::SofaLists},
    {400, "Multiple Organ Dysfunction Score", "Оценка множественной органной дисфункции",
     tarvolin::ModsLists},
    {500, "Simplified Acute Physiological Score",
     "Новая упрощенная шкала оценки острых функциональных изменений", tarvolin::SapsLists},
    {600, "Acute Physiology And Chronic Health Evaluation",
     "Шкала оценки острых и хронических функциональных изменений", tarvolin::ApacheLists},
};

// The order matters: HeadingBlocks returns positions in this order, and the tests use index 0, 1
// and 2 for description, parameters and interpretation.
constexpr const char* kHeadings[] = {"Описание", "Оцениваемые параметры", "Интерпретация"};

// Block positions of the three section headings, each found exactly once.
std::vector<std::size_t> HeadingBlocks(const std::vector<TopParagraph>& paragraphs) {
  std::vector<std::size_t> blocks;
  for (const char* heading : kHeadings) {
    std::vector<std::size_t> found;
    for (const auto& p : paragraphs)
      if (p.text == heading) found.push_back(p.block);
    // Reports a missing or repeated heading but does not stop. A missing one then returns an empty
    // vector, so callers must check the size before they index; for a repeated one the first
    // position is used.
    EXPECT_EQ(found.size(), 1u) << heading;
    if (found.empty()) return {};
    blocks.push_back(found.front());
  }
  return blocks;
}

TEST(ReferenceDocuments, EveryShippedDocumentIsEscapedCp1251RtfAndParses) {
  std::set<std::string> expected;
  for (int id : kShippedIds) expected.insert(std::to_string(id) + ".rtf");
  std::set<std::string> present;
  for (const auto& entry : std::filesystem::directory_iterator(kDocumentDir))
    if (entry.path().extension() == ".rtf") present.insert(entry.path().filename().string());
  // Comparing sets works both ways: a document that is missing and one that is not listed above
  // both fail.
  EXPECT_EQ(present, expected);

  for (const std::string& name : present) {
    SCOPED_TRACE(name);
    const std::string data = ReadFile(kDocumentDir / name);
    ASSERT_FALSE(data.empty());
    // rfind with position 0 tests for a prefix without searching the rest of the file.
    EXPECT_EQ(data.rfind("{\\rtf1\\ansi\\ansicpg1251", 0), 0u);
    // Cyrillic goes in \'hh escapes: raw UTF-8 would be shown as mojibake.
    EXPECT_TRUE(std::all_of(data.begin(), data.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    // Declared outside the macro so that the parsed document is still in scope for the checks
    // after it.
    RtfDocument doc;
    ASSERT_NO_THROW(doc = tarvolin::ParseRtf(data));
    EXPECT_FALSE(doc.blocks.empty());
    // Decoded text is Cyrillic UTF-8 ("Ав" of "Автор:" or the headings).
    EXPECT_NE(tarvolin::RtfPlainText(doc).find("\xD0"), std::string::npos);
  }
}

TEST(ReferenceDocuments, ScaleDocumentsOpenWithTheirTwoTitleLines) {
  for (const ScaleDocument& s : kScaleDocuments) {
    SCOPED_TRACE(s.id);
    const RtfDocument doc = tarvolin::ParseRtf(ReadDocument(s.id));
    std::vector<TopParagraph> nonEmpty;
    for (auto& p : TopParagraphs(doc))
      if (!p.text.empty()) nonEmpty.push_back(p);
    ASSERT_GE(nonEmpty.size(), 3u);
    EXPECT_EQ(nonEmpty[0].text, s.englishTitle);
    EXPECT_EQ(nonEmpty[1].text, s.russianTitle);
    EXPECT_TRUE(AllBold(*nonEmpty[0].paragraph));
    EXPECT_TRUE(AllBold(*nonEmpty[1].paragraph));
    // Nothing but the titles comes before the first section.
    EXPECT_EQ(nonEmpty[2].text, kHeadings[0]);
  }
}

TEST(ReferenceDocuments, ScaleDocumentsHaveTheThreeSectionsInOrder) {
  for (const ScaleDocument& s : kScaleDocuments) {
    SCOPED_TRACE(s.id);
    const RtfDocument doc = tarvolin::ParseRtf(ReadDocument(s.id));
    const auto paragraphs = TopParagraphs(doc);
    const auto blocks = HeadingBlocks(paragraphs);
    ASSERT_EQ(blocks.size(), 3u);
    // The positions come in the order of kHeadings whatever the document does, so only these
    // comparisons prove the order of the sections.
    EXPECT_LT(blocks[0], blocks[1]);
    EXPECT_LT(blocks[1], blocks[2]);

    // Headings stand out: bold and larger than the notes they head.
    const RtfParagraph* firstNote = nullptr;
    for (const auto& p : paragraphs) {
      // Looks for the first numbered note between the first two headings; its size is the measure
      // for the headings below.
      if (p.block > blocks[0] && p.block < blocks[1] && p.text.rfind("1.", 0) == 0) {
        firstNote = p.paragraph;
        break;
      }
    }
    ASSERT_NE(firstNote, nullptr) << "the description has no numbered notes";
    for (const auto& p : paragraphs) {
      if (std::find(blocks.begin(), blocks.end(), p.block) == blocks.end()) continue;
      EXPECT_TRUE(AllBold(*p.paragraph)) << p.text;
      EXPECT_GT(FirstSize(*p.paragraph), FirstSize(*firstNote)) << p.text;
    }

    // The interpretation says something.
    const bool interpreted = std::any_of(paragraphs.begin(), paragraphs.end(), [&](auto& p) {
      return p.block > blocks[2] && !p.text.empty();
    });
    EXPECT_TRUE(interpreted);
  }
}

// One table per list of the page, in the page's order; the answer rows of a
// table give exactly the points of the list's ratings.
TEST(ReferenceDocuments, ParameterTablesGiveThePointsOfTheScaleLists) {
  for (const ScaleDocument& s : kScaleDocuments) {
    SCOPED_TRACE(s.id);
    const RtfDocument doc = tarvolin::ParseRtf(ReadDocument(s.id));
    const auto blocks = HeadingBlocks(TopParagraphs(doc));
    ASSERT_EQ(blocks.size(), 3u);

    std::vector<const RtfTable*> tables;
    // Only tables strictly between the second and third headings count, so one placed in another
    // section is not matched to a list.
    for (std::size_t i = blocks[1] + 1; i < blocks[2]; ++i)
      if (const auto* t = std::get_if<RtfTable>(&doc.blocks[i])) tables.push_back(t);

    const auto lists = s.lists();
    // The n-th table is compared with the n-th list below, so the counts have to agree before
    // indexing.
    ASSERT_EQ(tables.size(), lists.size());
    for (std::size_t n = 0; n < lists.size(); ++n) {
      SCOPED_TRACE(std::string(lists[n].caption));
      const RtfTable& table = *tables[n];
      ASSERT_GE(table.rows.size(), 2u);

      // The header row names the item and the points column, holds no points.
      const auto& header = table.rows.front().cells;
      ASSERT_GE(header.size(), 2u);
      EXPECT_FALSE(CellText(header.front()).empty());
      // A number in the last cell here would mean that the table lacks its header; the loop below
      // starts at row 1 and would skip that rating.
      EXPECT_FALSE(ParseInt(CellText(header.back())).has_value());

      std::vector<int> documented;
      for (std::size_t r = 1; r < table.rows.size(); ++r) {
        const auto& cells = table.rows[r].cells;
        ASSERT_GE(cells.size(), 2u) << "row " << r;
        EXPECT_FALSE(CellText(cells.front()).empty()) << "row " << r;
        const std::string last = CellText(cells.back());
        if (last.empty()) continue;  // a group sub-heading
        const auto points = ParseInt(last);
        ASSERT_TRUE(points.has_value()) << "row " << r << ": " << last;
        documented.push_back(*points);
      }

      std::vector<int> rated;
      for (const auto& item : lists[n].items)
        if (item.kind == tarvolin::ItemKind::Rating) rated.push_back(item.points);

      // Sorting makes the order of the rows irrelevant but keeps repeats. Points of 4, 2, 0, 2, 3,
      // 4 become 0, 2, 2, 3, 4, 4, so a document that drops one of the two 4s still fails.
      std::sort(documented.begin(), documented.end());
      std::sort(rated.begin(), rated.end());
      EXPECT_EQ(documented, rated);
    }
  }
}

TEST(ReferenceDocuments, BibliographyHoldsNineFourFieldEntriesAndARemark) {
  const RtfDocument doc = tarvolin::ParseRtf(ReadDocument(1000));
  EXPECT_TRUE(std::none_of(doc.blocks.begin(), doc.blocks.end(),
                           [](const auto& b) { return std::holds_alternative<RtfTable>(b); }));

  // Entries are runs of non-empty paragraphs separated by empty ones.
  std::vector<std::vector<std::string>> groups(1);
  for (const auto& p : TopParagraphs(doc)) {
    if (p.text.empty()) {
      // A new group opens only after a filled one, so several empty paragraphs in a row separate
      // entries just as one does.
      if (!groups.back().empty()) groups.emplace_back();
    } else {
      groups.back().push_back(Text(*p.paragraph));
    }
  }
  // Trailing empty paragraphs leave an unfilled group at the end, which would spoil the count of
  // nine entries and one remark.
  if (groups.back().empty()) groups.pop_back();

  ASSERT_EQ(groups.size(), 10u);
  ASSERT_EQ(groups.back().size(), 1u) << "a one-line closing remark";
  EXPECT_FALSE(Trim(groups.back().front()).empty());

  constexpr const char* kLabels[] = {"Автор:", "Название:", "Год издания:", "ISBN:"};
  for (std::size_t e = 0; e < 9; ++e) {
    SCOPED_TRACE("entry " + std::to_string(e + 1));
    const auto& lines = groups[e];
    ASSERT_EQ(lines.size(), 4u);
    std::string values[4];
    for (int f = 0; f < 4; ++f) {
      // Trimming also removes a tab at the end of the line, so a label with no value after it
      // fails at the search for the tab.
      const std::string_view line = Trim(lines[f]);
      const std::size_t tab = line.find('\t');
      ASSERT_NE(tab, std::string_view::npos) << line;
      EXPECT_EQ(line.substr(0, tab), kLabels[f]);
      std::string_view rest = line.substr(tab + 1);
      if (!rest.empty() && rest.front() == '\t') rest.remove_prefix(1);  // one or two tabs
      ASSERT_FALSE(rest.empty()) << line;
      EXPECT_NE(rest.front(), '\t') << "more than two tabs: " << line;
      EXPECT_NE(rest.front(), ' ') << line;
      values[f] = std::string(rest);
    }
    // Indices follow kLabels: 2 is the year of publication and 3 the ISBN.
    const auto year = ParseInt(values[2]);
    ASSERT_TRUE(year.has_value()) << values[2];
    EXPECT_GE(*year, 1985);
    EXPECT_LE(*year, 2009);
    EXPECT_TRUE(values[3] == "нет данных" || IsValidIsbn(values[3])) << values[3];
  }
}

// The checksum above must reject what it is there to reject.
TEST(ReferenceDocuments, IsbnChecksumAcceptsValidAndRejectsCorruptNumbers) {
  // The rejected numbers cover a changed check digit, two swapped digits, one changed digit, an X
  // where it is not allowed, and a wrong length. The swap in 0-360-40615-2 raises the sum from 132
  // to 138, which 11 does not divide.
  const struct {
    const char* isbn;
    bool valid;
  } kCases[] = {
      {"0-306-40615-2", true},      {"0306406152", true},         {"080442957X", true},
      {"978-0-306-40615-7", true},  {"0-306-40615-3", false},     {"0-360-40615-2", false},
      {"978-0-306-40615-8", false}, {"978-0-306-41615-7", false}, {"97803064061X7", false},
      {"X306406152", false},        {"030640615", false},         {"", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsValidIsbn(c.isbn), c.valid) << c.isbn;
}

}  // namespace
