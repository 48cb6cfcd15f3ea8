/*
 * Turns one assessment into a record and renders it as plain text, as an HTML fragment, as a print
 * layout with lines to fill in by hand, and as a PDF file name. MakeRecord supplies the title and
 * time and ValueRow builds single input rows; the renderers then only read the finished record.
 * The HTML forms share the title, row and result helpers, which escape the record's text as they
 * insert it, so a record holds raw text.
 */
#include "assessment_record.h"

#include <cstdio>
#include <initializer_list>

namespace tarvolin {
namespace {

// Pads but never cuts: 7 gives "07", 123 stays "123". The buffer has room for any 32-bit int with
// its sign.
std::string twoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

std::string fourDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", v);
  return buf;
}

bool asciiNameChar(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
}

}  // namespace

AssessmentRecord MakeRecord(const RecordTitle& title, RecordTime time) {
  AssessmentRecord r;
  r.abbreviation = std::string(title.abbreviation);
  // The views are copied into strings, so the title's storage need not outlive the record. Empty
  // lines are dropped here because the renderers would print them as blank lines.
  for (std::string_view line : {title.line1, title.line2})
    if (!line.empty()) r.titleLines.emplace_back(line);
  r.time = time;
  return r;
}

// Moves the unit from the label to the answer: "Na [mmol/l]" with "140" gives "Na" and "140
// mmol/l". Brackets are tried first, so a comma inside such a label does not split it.
RecordRow ValueRow(std::string_view label, std::string_view value) {
  std::string answer(value);
  // "Натрий плазмы [mmol/l]": the unit in brackets at the end.
  if (label.size() > 2 && label.back() == ']') {
    const size_t open = label.rfind(" [");
    if (open != std::string_view::npos) {
      answer += ' ';
      // The 3 counts the blank and both brackets: in "Na [mmol/l]" size is 11 and open is 2,
      // leaving 6 characters from position 4.
      answer += label.substr(open + 2, label.size() - open - 3);
      return {std::string(label.substr(0, open)), answer};
    }
  }
  // "Концентрация, %": the unit after the last comma and blank.
  const size_t comma = label.rfind(", ");
  // Whatever follows the last ", " counts as the unit; earlier commas stay in the caption.
  if (comma != std::string_view::npos) {
    answer += ' ';
    answer += label.substr(comma + 2);
    return {std::string(label.substr(0, comma)), answer};
  }
  return {std::string(label), answer};
}

std::string RecordTimeText(RecordTime t) {
  return twoDigits(t.day) + "." + twoDigits(t.month) + "." + fourDigits(t.year) + " " +
         twoDigits(t.hour) + ":" + twoDigits(t.minute);
}

namespace {

// Runs of other signs collapse and none remain at the ends: " A/B (c)!" becomes "A_B_c".
std::string fileNameStem(std::string_view text) {
  std::string stem;
  // Unsigned, because a UTF-8 byte in a signed char would be negative and fail the 0x80 test.
  for (unsigned char c : text) {
    // Letters beyond ASCII (UTF-8 bytes) stay; any other sign becomes one
    // underscore, so the name holds no path separator.
    if (c >= 0x80 || asciiNameChar(c)) {
      stem += static_cast<char>(c);
    } else if (!stem.empty() && stem.back() != '_') {
      stem += '_';
    }
  }
  while (!stem.empty() && stem.back() == '_') stem.pop_back();
  if (stem.empty()) stem = "Tarvolin";
  return stem;
}

}  // namespace

// Precise to the minute: records with the same stem and minute get the same name. The time uses
// "-" because Windows forbids ":" in file names.
std::string RecordFileName(const AssessmentRecord& record) {
  const RecordTime& t = record.time;
  return fileNameStem(record.abbreviation) + "_" + fourDigits(t.year) + "-" + twoDigits(t.month) +
         "-" + twoDigits(t.day) + "_" + twoDigits(t.hour) + "-" + twoDigits(t.minute) + ".pdf";
}

std::string DocumentFileName(std::string_view title) { return fileNameStem(title) + ".pdf"; }

std::string RecordPlainText(const AssessmentRecord& record) {
  std::string out = record.abbreviation + "\n";
  for (const std::string& line : record.titleLines) out += line + "\n";
  out += RecordTimeText(record.time) + "\n";
  if (!record.inputs.empty()) {
    out += "\n";
    for (const RecordRow& row : record.inputs) out += row.caption + ":\t" + row.answer + "\n";
  }
  if (!record.results.empty()) {
    out += "\n";
    for (const std::string& line : record.results) out += line + "\n";
  }
  return out;
}

// Works in a single pass, so the "&" of an entity it writes is not escaped again: "a<b&c" gives
// "a&lt;b&amp;c".
std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

namespace {

// The title in bold, its lines, then the date and time.
std::string titleHtml(const AssessmentRecord& record, std::string_view titleStyle) {
  // titleStyle goes into the tag unescaped and must bring its own leading blank.
  std::string out =
      "<p" + std::string(titleStyle) + "><b>" + HtmlEscape(record.abbreviation) + "</b>";
  for (const std::string& line : record.titleLines) out += "<br/>" + HtmlEscape(line);
  return out + "</p>\n<p>" + HtmlEscape(RecordTimeText(record.time)) + "</p>\n";
}

// Yields bare rows; each caller wraps them in its own table, with or without a heading.
std::string rowsHtml(const AssessmentRecord& record) {
  std::string out;
  for (const RecordRow& row : record.inputs)
    out += "<tr><td>" + HtmlEscape(row.caption) + "</td><td>" + HtmlEscape(row.answer) +
           "</td></tr>\n";
  return out;
}

// The result lines in bold, one paragraph.
std::string resultsHtml(const AssessmentRecord& record) {
  if (record.results.empty()) return {};
  std::string out = "<p>";
  for (size_t i = 0; i < record.results.size(); ++i) {
    if (i > 0) out += "<br/>";
    out += "<b>" + HtmlEscape(record.results[i]) + "</b>";
  }
  return out + "</p>\n";
}

}  // namespace

std::string RecordHtml(const AssessmentRecord& record) {
  std::string out = titleHtml(record, "");
  if (!record.inputs.empty())
    out += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n" + rowsHtml(record) +
           "</table>\n";
  return out + resultsHtml(record);
}

namespace {

// Captions written by hand: the caption, then a line to write on.
std::string handwrittenLines(std::initializer_list<std::string_view> captions) {
  std::string out = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">\n";
  for (std::string_view caption : captions) {
    out += "<tr><td width=\"30%\">" + HtmlEscape(caption) +
           "</td><td width=\"70%\" style=\"border-bottom: 1px solid black\">&nbsp;</td></tr>\n";
  }
  return out + "</table>\n";
}

}  // namespace

std::string RecordPrintHtml(const AssessmentRecord& record) {
  std::string out = titleHtml(record, " style=\"font-size: 13pt\"");
  // The captions are listed one by one, so a further entry in the array prints only if it is added
  // here.
  out += handwrittenLines({kPrintFillInLines[0], kPrintFillInLines[1], kPrintFillInLines[2]});
  if (!record.inputs.empty()) {
    // The widths keep a long answer wrapping inside its column.
    out +=
        "<p></p>\n<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
        "<thead><tr><th width=\"45%\" align=\"left\">" +
        HtmlEscape(kPrintCaptionHeading) + "</th><th width=\"55%\" align=\"left\">" +
        HtmlEscape(kPrintAnswerHeading) + "</th></tr></thead>\n" + rowsHtml(record) + "</table>\n";
  }
  return out + resultsHtml(record) + "<p></p>\n" + handwrittenLines({kPrintSignatureLine});
}

}  // namespace tarvolin
