#pragma once
// A PDF read back as its words and their places (pdftotext -bbox), and the
// check that the program's A4 layout keeps every word inside its margins.

#include <gtest/gtest.h>

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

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

inline QString unescapeXml(QString t) {
  return t.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

inline PdfPages pdfWords(const QString& path) {
  PdfPages out;
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return out;
  const QString xml = QString::fromUtf8(p.readAllStandardOutput());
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
