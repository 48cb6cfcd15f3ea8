#pragma once
// The context menu of a tool page or a mini-calculator block: "Копировать
// результат", "Печать...", "Сохранить в PDF...". A right-click on the page
// outside an input (which keeps its own menu), or the context-menu key, opens
// it; the menu is built only then.

#include <QDateTime>
#include <QKeySequence>
#include <QString>
#include <functional>

#include "assessment_record.h"
#include "print_layout.h"

class QAction;
class QMenu;
class QPrinter;
class QWidget;

namespace tarvolin {

// Builds the record of what the page shows now, stamped with the time given.
using RecordSource = std::function<AssessmentRecord(RecordTime)>;

// The menu serves every context-menu event that reaches target, from target
// itself or from a child that has no menu of its own. Install it once the
// target's widgets exist (at the end of the page's constructor): its
// select-only lists are looked up then.
void InstallRecordMenu(QWidget* target, RecordSource source);

// The menu's three entries, which its keys run as well.
enum class RecordAction { Copy, Print, SavePdf };

// Ctrl+Shift+C, Ctrl+P and Ctrl+S: shown beside the entries of the menu.
QKeySequence RecordActionKey(RecordAction action);

// Adds the entry of `action` to a menu, with its key shown beside it; the
// entry calls `run` when chosen.
QAction* AddRecordActionEntry(QMenu& menu, const QString& text, RecordAction action,
                              std::function<void()> run);

// The widget from w up to its window that has a record menu, else null.
QWidget* RecordMenuTarget(QWidget* w);
// Runs the entry of target's menu as choosing it does; false when target has
// no record menu.
bool RunRecordAction(QWidget* target, RecordAction action);

// Seams for the tests: the clock (the current local time by default), the
// print dialog (false: cancelled) and the PDF file dialog (given the proposed
// path, returns the chosen one or an empty text for cancel). Null restores
// the default.
void SetRecordClock(std::function<QDateTime()> clock);
void SetPrintDialog(std::function<bool(QPrinter& printer, QWidget* parent)> dialog);
void SetPdfFileChooser(std::function<QString(QWidget* parent, const QString& proposed)> chooser);

RecordTime CurrentRecordTime();

// The print dialog and the PDF file dialog behind those seams, for every
// print and PDF of the program (the viewer's documents too).
bool RunPrintDialog(QPrinter& printer, QWidget* parent);
QString ChoosePdfFile(QWidget* parent, const QString& proposed);

// Printing and saving as PDF in the program's one A4 layout: the print
// dialog, then the pages painted on the chosen printer, set up by
// SetUpPrintPage; the file dialog, then WritePdf. A failure is reported.
void PrintPagesAction(const QString& name, QWidget* parent, const PagePainter& paint);
void SavePdfAction(const QString& proposed, const QString& title, QWidget* parent,
                   const PagePainter& paint);

// The print and PDF actions of the menu (Copy is CopyRecord).
void PrintRecordAction(const AssessmentRecord& record, QWidget* parent);
void SaveRecordPdfAction(const AssessmentRecord& record, QWidget* parent);

// Documents folder + the record's file name, or + fileName.
QString ProposedPdfPath(const AssessmentRecord& record);
QString ProposedPdfPath(const QString& fileName);

}  // namespace tarvolin
