#pragma once
// The record of one assessment as it goes into the patient's chart: the
// tool's title, the date and time, every input with the answer chosen and
// every result line exactly as the page shows it. Written as plain text (a
// tab between caption and answer) and as HTML (a two-column table).

#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

inline constexpr std::string_view kRecordFooter =
    "Tarvolin — справочный расчёт; решение принимает врач";

// Local date and time of the record, to the minute.
struct RecordTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
};

// The page's header: abbreviation and its two description lines.
struct RecordTitle {
  std::string_view abbreviation;
  std::string_view line1;
  std::string_view line2;
};

struct RecordRow {
  std::string caption;
  std::string answer;

  bool operator==(const RecordRow&) const = default;
};

struct AssessmentRecord {
  std::string abbreviation;
  std::vector<std::string> titleLines;
  RecordTime time;
  std::vector<RecordRow> inputs;
  std::vector<std::string> results;
};

AssessmentRecord MakeRecord(const RecordTitle& title, RecordTime time);

// A value field beside its label: "Концентрация, %" or "pCO2 [mmHg]" with the
// text "1,00" gives the caption "Концентрация" and the answer "1,00 %". A
// label without a unit keeps its text, and the answer is the value alone.
RecordRow ValueRow(std::string_view label, std::string_view value);

// "20.12.2026 14:05".
std::string RecordTimeText(RecordTime time);

// "APACHE_II_2026-12-20_14-05.pdf": the abbreviation with blanks and signs
// as underscores, then the date and time.
std::string RecordFileName(const AssessmentRecord& record);

// "Glasgow_Coma_Score.pdf": a document's title with blanks and signs as
// underscores, as RecordFileName writes its abbreviation.
std::string DocumentFileName(std::string_view title);

// Title lines, date and time, one line per input ("caption:<TAB>answer"),
// then the result lines, each block after an empty line.
std::string RecordPlainText(const AssessmentRecord& record);

// The same as an HTML fragment: the title and time above a two-column table
// with one row per input, the result lines in bold below it.
std::string RecordHtml(const AssessmentRecord& record);

// The record as it is printed for the paper chart: the title and time, lines
// to fill in by hand ("Пациент:", "№ истории болезни:", "Отделение:", since
// the program keeps nothing), the table under its heading row (repeated on
// every page), the result lines in bold, then "Врач:" with a line for the
// signature.
std::string RecordPrintHtml(const AssessmentRecord& record);

// Texts of the printed record.
inline constexpr std::string_view kPrintFillInLines[] = {
    "Пациент:", "№ истории болезни:", "Отделение:"};
inline constexpr std::string_view kPrintSignatureLine = "Врач:";
inline constexpr std::string_view kPrintCaptionHeading = "Показатель";
inline constexpr std::string_view kPrintAnswerHeading = "Значение";

// Text with &, <, > and " written as HTML entities.
std::string HtmlEscape(std::string_view text);

}  // namespace tarvolin
