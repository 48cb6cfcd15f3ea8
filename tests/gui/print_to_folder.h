#pragma once
// The record's and the viewer's printing sent into a folder of the test's
// own while it lives: "Сохранить в PDF..." is answered with saved.pdf and
// "Печать..." prints printed.pdf as a PDF; the program's own dialogs come
// back when it goes.

#include <QPrinter>
#include <QString>
#include <QTemporaryDir>

#include "record_menu.h"

class PrintToFolder {
 public:
  PrintToFolder() {
    tarvolin::SetPdfFileChooser([this](QWidget*, const QString& proposed) {
      proposed_ = proposed;
      return path("saved.pdf");
    });
    tarvolin::SetPrintDialog([this](QPrinter& printer, QWidget*) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path("printed.pdf"));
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
  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  // The file name the program proposed for the last PDF.
  const QString& proposed() const { return proposed_; }

 private:
  QTemporaryDir dir_;
  QString proposed_;
};
