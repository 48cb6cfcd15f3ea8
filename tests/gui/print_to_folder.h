#pragma once
// The record's and the viewer's printing sent into a folder of the test's
// own while it lives: "Сохранить в PDF..." is answered with saved.pdf and
// "Печать..." prints printed.pdf as a PDF, or both with the path a test
// chooses (none: the user cancels); the program's own dialogs come back when
// it goes.

#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "record_menu.h"

class PrintToFolder {
 public:
  PrintToFolder() {
    tarvolin::SetPdfFileChooser([this](QWidget*, const QString& proposed) {
      proposed_ = proposed;
      ++dialogs_;
      return answer_.value_or(path("saved.pdf"));
    });
    tarvolin::SetPrintDialog([this](QPrinter& printer, QWidget*) {
      ++dialogs_;
      const QString to = answer_.value_or(path("printed.pdf"));
      if (to.isEmpty()) return false;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(to);
      return true;
    });
  }
  ~PrintToFolder() {
    tarvolin::SetPdfFileChooser(nullptr);
    tarvolin::SetPrintDialog(nullptr);
  }
  PrintToFolder(const PrintToFolder&) = delete;
  PrintToFolder& operator=(const PrintToFolder&) = delete;

  bool valid() const { return dir_.isValid(); }
  QString folder() const { return dir_.path(); }
  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  // From now on both dialogs answer `to`; an empty path cancels them.
  void answer(const QString& to) { answer_ = to; }
  // The file name the program proposed for the last PDF.
  const QString& proposed() const { return proposed_; }
  // How many times a dialog was asked.
  int dialogs() const { return dialogs_; }

 private:
  QTemporaryDir dir_;
  QString proposed_;
  std::optional<QString> answer_;
  int dialogs_ = 0;
};
