/*
 * Turns a context-menu event on a page into a popup whose entries copy, print or save the page's
 * record. An event filter attached to the page opens the menu, and a choice made there or through
 * RunRecordAction ends in the same run(), which asks the page's source for a fresh record and
 * passes it on. The printing and saving steps accept a PagePainter, so they do not depend on
 * records. The clock and the two dialogs are reached through replaceable functions kept in local
 * statics.
 */
#include "record_menu.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

#include "application.h"
#include "print_layout.h"
#include "record_output.h"

namespace tarvolin {
namespace {

// Empty until SetRecordClock fills it, so it is tested before use: calling an empty std::function
// throws. The two functions below follow the same pattern.
std::function<QDateTime()>& clock() {
  static std::function<QDateTime()> c;
  return c;
}

std::function<bool(QPrinter&, QWidget*)>& printDialog() {
  static std::function<bool(QPrinter&, QWidget*)> d;
  return d;
}

std::function<QString(QWidget*, const QString&)>& pdfChooser() {
  static std::function<QString(QWidget*, const QString&)> c;
  return c;
}

// This object name is how RecordMenuTarget and RunRecordAction find the filter among a widget's
// direct children.
const char kMenuSourceName[] = "record_menu_source";

bool selectable(const QLabel* label) {
  return label && (label->textInteractionFlags() & Qt::TextSelectableByMouse);
}

// Listens for the context-menu events of one widget. A select-only list has
// no menu of its own but takes the event: its menu is the page's too.
class RecordMenu : public QObject {
 public:
  RecordMenu(QWidget* target, RecordSource source)
      : QObject(target), target_(target), source_(std::move(source)) {
    setObjectName(QLatin1String(kMenuSourceName));
    target->installEventFilter(this);
    for (QComboBox* list : target->findChildren<QComboBox*>())
      if (!list->isEditable()) list->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // False lets the event go on to the watched widget; the true at the end stops it here.
    if (event->type() != QEvent::ContextMenu) return false;
    auto* e = static_cast<QContextMenuEvent*>(event);
    QLabel* label = nullptr;
    // The position is in the watched widget's coordinates, and childAt expects those of target_,
    // so a label is looked up only when the two are the same widget. An event from a list opens
    // the menu without the label items.
    if (watched == target_) {
      label = qobject_cast<QLabel*>(target_->childAt(e->pos()));
      if (!selectable(label)) label = nullptr;
    }
    open(e->globalPos(), label);
    e->accept();
    return true;
  }

 public:
  // Each action takes the record when chosen, with the time of that moment.
  void run(RecordAction action) {
    // The record is taken before any dialog opens, so a print dialog left open for minutes still
    // prints the values and time of the moment of choice.
    const AssessmentRecord record = source_(CurrentRecordTime());
    switch (action) {
      case RecordAction::Copy:
        CopyRecord(record);
        break;
      case RecordAction::Print:
        PrintRecordAction(record, target_);
        break;
      case RecordAction::SavePdf:
        SaveRecordPdfAction(record, target_);
        break;
    }
  }

 private:
  void open(const QPoint& at, QLabel* label) {
    auto* menu = new QMenu(target_);
    menu->setObjectName(QStringLiteral("record_menu"));
    // popup() returns while the menu is still showing, so the menu lives on the heap and deletes
    // itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (label) {
      // A result label's own items: copy the selected part, select it all.
      QPointer<QLabel> l = label;
      QAction* copy = menu->addAction(QStringLiteral("Копировать"), [l] {
        if (l) QGuiApplication::clipboard()->setText(l->selectedText());
      });
      copy->setEnabled(label->hasSelectedText());
      menu->addAction(QStringLiteral("Выделить всё"), [l] {
        if (l) l->setSelection(0, static_cast<int>(l->text().size()));
      });
      menu->addSeparator();
    }
    // The menu is a child of target_, not of this object, so a choice may come after the filter is
    // gone; the guarded pointer then makes it do nothing. The label is guarded in the same way.
    QPointer<RecordMenu> self = this;
    // This lambda may capture by reference because it is used only within this call. The inner one
    // outlives the call and so copies self and action.
    const auto entry = [&](const QString& text, RecordAction action) {
      AddRecordActionEntry(*menu, text, action, [self, action] {
        if (self) self->run(action);
      });
    };
    entry(QStringLiteral("Копировать результат"), RecordAction::Copy);
    entry(QStringLiteral("Печать..."), RecordAction::Print);
    entry(QStringLiteral("Сохранить в PDF..."), RecordAction::SavePdf);
    menu->popup(at);
  }

  QWidget* target_;
  RecordSource source_;
};

}  // namespace

// The constructor parents the filter to target, which deletes it. Call this once per target: with
// two filters the newer would take the events, while RunRecordAction would find the older.
void InstallRecordMenu(QWidget* target, RecordSource source) {
  new RecordMenu(target, std::move(source));
}

QKeySequence RecordActionKey(RecordAction action) {
  switch (action) {
    case RecordAction::Copy:
      return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    case RecordAction::Print:
      return QKeySequence(Qt::CTRL | Qt::Key_P);
    case RecordAction::SavePdf:
      return QKeySequence(Qt::CTRL | Qt::Key_S);
  }
  return {};
}

QAction* AddRecordActionEntry(QMenu& menu, const QString& text, RecordAction action,
                              std::function<void()> run) {
  QAction* a = menu.addAction(text, std::move(run));
  // Shown beside the entry; the window's own shortcut runs it when no menu
  // is open.
  a->setShortcut(RecordActionKey(action));
  // With the default window context the key could belong to two actions of one window, which Qt
  // treats as ambiguous and runs neither.
  a->setShortcutContext(Qt::WidgetShortcut);
  return a;
}

QWidget* RecordMenuTarget(QWidget* w) {
  // The walk stops after the first window it examines, so a dialog does not pick up the menu of
  // the window that owns it. Searching direct children only keeps an inner block's menu from being
  // taken for that of the page around it.
  for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (w->findChild<QObject*>(QLatin1String(kMenuSourceName), Qt::FindDirectChildrenOnly))
      return w;
  }
  return nullptr;
}

bool RunRecordAction(QWidget* target, RecordAction action) {
  if (!target) return false;
  // RecordMenu declares no Q_OBJECT, so findChild cannot search for the type itself; the object is
  // found by name and then cast.
  auto* menu = dynamic_cast<RecordMenu*>(
      target->findChild<QObject*>(QLatin1String(kMenuSourceName), Qt::FindDirectChildrenOnly));
  if (!menu) return false;
  menu->run(action);
  return true;
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent) {
  if (printDialog()) return printDialog()(printer, parent);
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

QString ChoosePdfFile(QWidget* parent, const QString& proposed) {
  if (pdfChooser()) return pdfChooser()(parent, proposed);
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить в PDF"), proposed,
                                      QStringLiteral("PDF (*.pdf)"));
}

void SetRecordClock(std::function<QDateTime()> c) { clock() = std::move(c); }

void SetPrintDialog(std::function<bool(QPrinter&, QWidget*)> dialog) {
  printDialog() = std::move(dialog);
}

void SetPdfFileChooser(std::function<QString(QWidget*, const QString&)> chooser) {
  pdfChooser() = std::move(chooser);
}

RecordTime CurrentRecordTime() {
  // The clock is read once, so date and time belong to one moment; separate reads around midnight
  // could pair the old date with 00:00. Seconds are dropped: 14:05:59 becomes 14 and 5.
  const QDateTime now = clock() ? clock()() : QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute()};
}

void PrintPagesAction(const QString& name, QWidget* parent, const PagePainter& paint) {
  QPrinter printer(QPrinter::HighResolution);
  // A4 is set here for the dialog to start from. SetUpPrintPage sets it again afterwards, so
  // another paper size chosen in the dialog does not hold.
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(name);
  if (!RunPrintDialog(printer, parent)) return;
  // After the dialog: its printer's printable area bounds the margins.
  SetUpPrintPage(printer);
  if (!paint(printer)) ReportError(QStringLiteral("Не удалось напечатать: принтер недоступен."));
}

void SavePdfAction(const QString& proposed, const QString& title, QWidget* parent,
                   const PagePainter& paint) {
  const QString path = ChoosePdfFile(parent, proposed);
  if (path.isEmpty()) return;
  const QString error = WritePdf(path, title, paint);
  if (!error.isEmpty()) ReportError(error);
}

void PrintRecordAction(const AssessmentRecord& record, QWidget* parent) {
  PrintPagesAction(QString::fromStdString(record.abbreviation), parent, RecordPainter(record));
}

QString ProposedPdfPath(const AssessmentRecord& record) {
  return ProposedPdfPath(QString::fromStdString(RecordFileName(record)));
}

QString ProposedPdfPath(const QString& fileName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // writableLocation returns an empty text when it can determine no such folder. The result is
  // only a proposal: nothing is created or checked here.
  if (folder.isEmpty()) folder = QDir::homePath();
  return QDir(folder).filePath(fileName);
}

void SaveRecordPdfAction(const AssessmentRecord& record, QWidget* parent) {
  SavePdfAction(ProposedPdfPath(record), QString::fromStdString(record.abbreviation), parent,
                RecordPainter(record));
}

}  // namespace tarvolin
