/*
 * Takes a report file's name from the command line and, if there is one, checks the text of
 * frm_main after its first frame and writes the report there.
 */
#include "first_frame_check.h"

#include <QSaveFile>
#include <QStringList>
#include <cstdio>

#include "first_frame.h"
#include "text_fit.h"
#include "unit_main.h"

namespace tarvolin {

namespace {
const QString kOption = QStringLiteral("--check-text-fit");
}

QString TextFitReportFile(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    // "--check-text-fit=out.txt" and "--check-text-fit out.txt" both give "out.txt"; the option as
    // the last argument gives an empty name, which leaves the check off.
    if (a.startsWith(kOption + QLatin1Char('='))) return a.mid(kOption.size() + 1);
    if (a == kOption && i + 1 < arguments.size()) return arguments[i + 1];
  }
  return {};
}

void CheckTextFitOnFirstFrame(const QStringList& arguments) {
  const QString file = TextFitReportFile(arguments);
  if (file.isEmpty()) return;
  // frm_main is read at each paint event, not captured here, so the window may be made after this
  // call.
  OnFirstPaint([](const QWidget* w) { return w == frm_main; },
               [file] {
                 TextFit fit;
                 fit.check(frm_main);
                 // Written whole or not at all: whoever waits for the file
                 // never reads half a report.
                 QSaveFile out(file);
                 if (!out.open(QIODevice::WriteOnly) || out.write(fit.report().toUtf8()) < 0 ||
                     !out.commit())
                   std::fprintf(stderr, "tarvolin: cannot write %s: %s\n", qPrintable(file),
                                qPrintable(out.errorString()));
               });
}

}  // namespace tarvolin
