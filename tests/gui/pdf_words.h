#pragma once
// A PDF read back as its words and their places (pdftotext -bbox), and the
// check that the program's A4 layout keeps every word inside its margins.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTest>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "print_layout.h"

// One word of a PDF page as pdftotext -bbox places it, in points from the
// page's top left corner.
struct PdfWord {
  int page;
  QString text;
  double xMin, yMin, xMax, yMax;
};

struct PdfPages {
  QList<QSizeF> sizes;
  QList<PdfWord> words;

  QList<PdfWord> find(const QString& text) const {
    QList<PdfWord> out;
    for (const PdfWord& w : words)
      if (w.text == text) out << w;
    return out;
  }
  // The words of a page joined by blanks, in reading order.
  QString pageText(int page) const {
    QStringList t;
    for (const PdfWord& w : words)
      if (w.page == page) t << w.text;
    return t.join(' ');
  }
};

// Runs one of Debian's poppler tools (pdftotext, pdffonts) on a PDF and
// gives what it prints, empty when it fails. A Windows test under Wine starts
// the host's tool by its Unix path (Wine runs a Unix program that
// CreateProcess is given) and hands it the file's Unix name; on Windows
// without Wine there is no poppler to read with.
inline QString popplerOutput(const QString& tool, const QStringList& options, const QString& path,
                             const QStringList& after = {}) {
#ifdef Q_OS_WIN
  // Under Wine a Unix process runs on its own: its handle does not wait for
  // it, nor give its exit code. A shell runs the tool into a part file and
  // names it complete (or failed) at the end, which the test waits for.
  using UnixName = char* (*)(const wchar_t*);
  const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!unixName) return {};
  const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
  char* name = unixName(native.c_str());
  if (!name) return {};
  const QString file = QString::fromUtf8(name);
  HeapFree(GetProcessHeap(), 0, name);
  const auto quoted = [](const QString& w) { return QLatin1Char('\'') + w + QLatin1Char('\''); };
  QStringList words{tool};
  for (const QString& w : options + QStringList{file} + after) words << quoted(w);
  const QString script = words.join(QLatin1Char(' ')) + QStringLiteral(" > ") +
                         quoted(file + QStringLiteral(".part")) + QStringLiteral(" && mv ") +
                         quoted(file + QStringLiteral(".part")) + QLatin1Char(' ') +
                         quoted(file + QStringLiteral(".out")) + QStringLiteral(" || touch ") +
                         quoted(file + QStringLiteral(".failed"));
  std::wstring command =
      (QStringLiteral("Z:\\bin\\sh -c \"") + script + QLatin1Char('"')).toStdWString();
  STARTUPINFOW start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                      &process))
    return {};
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  const QString done = path + QStringLiteral(".out");
  const QString failed = path + QStringLiteral(".failed");
  QTest::qWaitFor([&] { return QFile::exists(done) || QFile::exists(failed); }, 30000);
  QFile result(done);
  const QByteArray text = result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
  result.close();
  QFile::remove(done);
  QFile::remove(failed);
  return QString::fromUtf8(text);
#else
  QProcess p;
  p.start(tool, options + QStringList{path} + after);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return {};
  return QString::fromUtf8(p.readAllStandardOutput());
#endif
}

inline QString pdfToText(const QString& option, const QString& path) {
  return popplerOutput(QStringLiteral("pdftotext"), {option}, path, {QStringLiteral("-")});
}

inline QString unescapeXml(QString t) {
  return t.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

inline PdfPages pdfWords(const QString& path) {
  PdfPages out;
  const QString xml = pdfToText(QStringLiteral("-bbox"), path);
  static const QRegularExpression item(
      QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
                     "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"([0-9.]+)\">([^<]*)</word>"));
  for (auto it = item.globalMatch(xml); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      out.sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
      continue;
    }
    out.words << PdfWord{static_cast<int>(out.sizes.size()), unescapeXml(m.captured(7)),
                         m.captured(3).toDouble(),           m.captured(4).toDouble(),
                         m.captured(5).toDouble(),           m.captured(6).toDouble()};
  }
  return out;
}

inline constexpr double kPointsPerMm = 72.0 / 25.4;

// Every word inside the margins of 20 mm at the left and 15 mm elsewhere.
inline void expectInsideTheMargins(const PdfPages& pdf) {
  ASSERT_FALSE(pdf.words.isEmpty());
  for (const PdfWord& w : pdf.words) {
    const QSizeF page = pdf.sizes.at(w.page - 1);
    EXPECT_NEAR(page.width(), 595.3, 0.5);  // A4
    EXPECT_NEAR(page.height(), 841.9, 0.5);
    const double left = tarvolin::kPrintLeftMarginMm * kPointsPerMm;
    const double other = tarvolin::kPrintMarginMm * kPointsPerMm;
    EXPECT_GE(w.xMin, left - 0.1) << w.text.toStdString();
    EXPECT_GE(w.yMin, other - 0.1) << w.text.toStdString();
    EXPECT_LE(w.xMax, page.width() - other + 0.1) << w.text.toStdString();
    EXPECT_LE(w.yMax, page.height() - other + 0.1) << w.text.toStdString();
  }
}
