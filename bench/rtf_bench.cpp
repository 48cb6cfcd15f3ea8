// Loading a reference document: parsing the RTF, and filling a QTextDocument
// from the model. The largest of resources/documents/ is measured, found
// through TARVOLIN_SOURCE_DIR or from the current folder upwards; a synthetic
// document of the size of the largest original (about 450 KB) always runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "rtf_document.h"

#ifdef TARVOLIN_WITH_GUI
#include <QTextDocument>

#include "bench_application.h"
#include "rtf_text_document.h"
#endif

namespace {

namespace fs = std::filesystem;

// The environment variable wins and its folder is returned unchecked; largestDocument() tests it.
// Otherwise the search climbs from the current folder: started in /a/build, it tries
// /a/build/resources/documents, then /a/resources/documents, then /resources/documents. An empty
// path means nothing was found.
fs::path documentsFolder() {
  if (const char* source = std::getenv("TARVOLIN_SOURCE_DIR")) {
    return fs::path(source) / "resources" / "documents";
  }
  std::error_code error;
  for (fs::path dir = fs::current_path(error); !dir.empty(); dir = dir.parent_path()) {
    const fs::path candidate = dir / "resources" / "documents";
    if (fs::is_directory(candidate, error)) return candidate;
    // The parent of a root is the root itself, so the path never becomes empty and the loop would
    // not end without this.
    if (dir == dir.root_path()) break;
  }
  return {};
}

// Looks only at the folder's own entries, not at subfolders. The result is empty when there is no
// folder or no .rtf file larger than zero bytes; of two equal sizes the first one met stays.
fs::path largestDocument() {
  const fs::path folder = documentsFolder();
  std::error_code error;
  if (folder.empty() || !fs::is_directory(folder, error)) return {};
  fs::path largest;
  std::uintmax_t largestSize = 0;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".rtf") continue;
    const std::uintmax_t size = entry.file_size(error);
    // On failure file_size returns the largest possible value, which would win the comparison if
    // the error were not tested first.
    if (!error && size > largestSize) {
      largest = entry.path();
      largestSize = size;
    }
  }
  return largest;
}

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string, which
// documentUnderTest() treats as no document.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Headings, justified Cyrillic paragraphs in \'hh escapes and points tables,
// as a word processor writes them, repeated to about `size` bytes.
std::string syntheticDocument(std::size_t size) {
  // The outer group opened here stays open until the closing brace after the loop.
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
      "{\\fonttbl{\\f0\\fswiss\\fcharset204\\fprq2 Tahoma;}"
      "{\\f1\\froman\\fcharset204\\fprq2 Times New Roman;}{\\f2\\fswiss\\fcharset204 Arial;}}"
      "{\\colortbl;\\red0\\green0\\blue0;\\red59\\green90\\blue130;}"
      "{\\stylesheet{\\ql\\sa60\\f1\\fs22 \\snext0 Normal;}{\\s1\\b\\f2\\fs28 heading 1;}}"
      "{\\*\\generator bench;}\\deftab708\\uc1\n";
  const std::string word = "\\'d8\\'ea\\'e0\\'eb\\'e0 \\'ea\\'ee\\'ec\\'fb ";  // "Шкала комы "
  int section = 0;
  // The size is tested only between whole sections, so the text ends somewhat above the size asked
  // for.
  while (rtf.size() < size) {
    rtf +=
        "\\pard\\plain\\s1\\sb240\\sa120\\keepn\\b\\f2\\fs28\\cf2 \\'d0\\'e0\\'e7\\'e4\\'e5\\'eb " +
        std::to_string(++section) + "\\par\n";
    for (int p = 0; p < 6; ++p) {
      rtf += "\\pard\\plain\\s0\\qj\\fi397\\sa60\\widctlpar\\f1\\fs22\\lang1049 ";
      // The sixth of twelve words is bold in a group of its own, so each paragraph has a change of
      // format: five plain words, one bold, six plain.
      for (int w = 0; w < 12; ++w) rtf += w == 5 ? "{\\b " + word + "}" : word;
      rtf += "(Glasgow Coma Scale, GCS) \\u1055?\\par\n";
    }
    // Eight rows of two bordered cells: the text, then the row number from 0 to 7. The right edges
    // at 7371 and 9356 make the cells 7371 and 1985 twips wide.
    for (int r = 0; r < 8; ++r) {
      rtf +=
          "\\trowd\\trgaph108\\trleft0\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
          "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx7371"
          "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
          "\\clbrdrr\\brdrs\\brdrw10\\cellx9356\n"
          "\\pard\\plain\\intbl\\s3\\f0\\fs18 " +
          word + word + "\\cell\\pard\\plain\\intbl\\qc\\f0\\fs18 " + std::to_string(r) +
          "\\cell\\row\n";
    }
  }
  rtf += "}";
  return rtf;
}

// Searched for and read once, on first use; later benchmarks share the string. Empty when no
// document was found.
const std::string& largestRtf() {
  static const std::string data = [] {
    const fs::path path = largestDocument();
    return path.empty() ? std::string() : readFile(path);
  }();
  return data;
}

const std::string& syntheticRtf() {
  // At least 460,800 bytes, built once.
  static const std::string data = syntheticDocument(450 * 1024);
  return data;
}

// The largest shipped document, or the synthetic one when none is found.
const std::string& documentUnderTest(benchmark::State& state) {
  if (largestRtf().empty()) {
    state.SetLabel("synthetic, no resources/documents found");
    return syntheticRtf();
  }
  state.SetLabel(largestDocument().filename().string());
  return largestRtf();
}

// The byte count turns the time into a throughput: 10 passes over 460,800 bytes count as
// 4,608,000.
void parse(benchmark::State& state, const std::string& rtf) {
  for (auto _ : state) benchmark::DoNotOptimize(tarvolin::ParseRtf(rtf));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rtf.size()));
}

// The argument is evaluated before parse() starts its loop, so finding and reading the file is not
// timed.
void BM_RtfParseLargestDocument(benchmark::State& state) { parse(state, documentUnderTest(state)); }

void BM_RtfParseSynthetic450K(benchmark::State& state) { parse(state, syntheticRtf()); }

// Each benchmark runs nine times and reports only aggregates such as the mean and median, which
// evens out noise between runs.
constexpr int kRepetitions = 9;

BENCHMARK(BM_RtfParseLargestDocument)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RtfParseSynthetic450K)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

#ifdef TARVOLIN_WITH_GUI

// QTextDocument needs a GUI application for its fonts: the benchmarks' one.
void ensureGuiApplication() { EnsureBenchApplication(); }

// The model is parsed once before the loop, so only the filling is timed. Every pass fills the
// same target.
void fill(benchmark::State& state, const std::string& rtf) {
  ensureGuiApplication();
  const tarvolin::RtfDocument document = tarvolin::ParseRtf(rtf);
  QTextDocument target;
  for (auto _ : state) {
    tarvolin::FillTextDocument(document, target);
    benchmark::DoNotOptimize(target.characterCount());
  }
}

// What a viewer pays to load a document: parse, then fill.
void load(benchmark::State& state, const std::string& rtf) {
  // Must come before the QTextDocument is made. Unlike fill(), the loop below parses anew on each
  // pass, and the temporary model's destruction is timed too.
  ensureGuiApplication();
  QTextDocument target;
  for (auto _ : state) {
    tarvolin::FillTextDocument(tarvolin::ParseRtf(rtf), target);
    benchmark::DoNotOptimize(target.characterCount());
  }
}

void BM_RtfFillLargestDocument(benchmark::State& state) { fill(state, documentUnderTest(state)); }
void BM_RtfLoadLargestDocument(benchmark::State& state) { load(state, documentUnderTest(state)); }
void BM_RtfLoadSynthetic450K(benchmark::State& state) { load(state, syntheticRtf()); }

BENCHMARK(BM_RtfFillLargestDocument)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RtfLoadLargestDocument)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RtfLoadSynthetic450K)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

#endif

}  // namespace
