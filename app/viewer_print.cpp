#include "viewer_print.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QPointer>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <memory>

#include "assessment_record.h"
#include "document_zoom.h"
#include "main_keys.h"
#include "print_layout.h"
#include "record_menu.h"

namespace tarvolin {
namespace {

// The document's first line, its title: the PDF's title and file name.
QString documentTitle(const QTextDocument& document) {
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    const QString text = b.text().trimmed();
    if (!text.isEmpty()) return text;
  }
  return QStringLiteral("Tarvolin");
}

class ViewerPrinting : public QObject {
 public:
  ViewerPrinting(QWidget* window, QTextBrowser* view)
      : QObject(window), view_(view), viewport_(view->viewport()) {
    for (RecordAction action : {RecordAction::Print, RecordAction::SavePdf})
      connect(AddWindowKey(window, RecordActionKey(action)), &QShortcut::activated, this,
              [this, action] { run(action); });
    // The view's menu comes from its viewport's context-menu event.
    viewport_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The type first: the viewport sends events while the view is destroyed.
    if (event->type() != QEvent::ContextMenu || watched != viewport_ || !view_) return false;
    auto* e = static_cast<QContextMenuEvent*>(event);
    QMenu* menu = view_->createStandardContextMenu(e->pos());
    menu->setObjectName(QStringLiteral("viewer_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QPointer<ViewerPrinting> self = this;
    for (const auto& [text, action] :
         {std::pair{QStringLiteral("Печать..."), RecordAction::Print},
          {QStringLiteral("Сохранить в PDF..."), RecordAction::SavePdf}}) {
      AddRecordActionEntry(*menu, text, action, [self, action] {
        if (self) self->run(action);
      });
    }
    menu->popup(e->globalPos());
    e->accept();
    return true;
  }

 private:
  void run(RecordAction action) {
    if (!view_) return;
    const QTextDocument* document = view_->document();
    if (!document || document->isEmpty()) return;
    const QString title = documentTitle(*document);
    const PagePainter paint = [document](QPagedPaintDevice& device) {
      return PaintDocument(device, *document);
    };
    if (action == RecordAction::Print) {
      PrintPagesAction(title, view_.data(), paint);
    } else if (action == RecordAction::SavePdf) {
      const std::string name = DocumentFileName(title.toStdString());
      SavePdfAction(ProposedPdfPath(QString::fromStdString(name)), title, view_.data(), paint);
    }
  }

  QPointer<QTextBrowser> view_;
  QWidget* viewport_;  // compared only, never called
};

}  // namespace

void InstallViewerPrinting(QWidget* window, QTextBrowser* view) {
  new ViewerPrinting(window, view);
}

bool PaintDocument(QPagedPaintDevice& device, const QTextDocument& document) {
  // A copy: the view's document keeps its layout at the view's width.
  std::unique_ptr<QTextDocument> copy(document.clone());
  DocumentZoom::GiveNormalParagraphs(copy.get(), document);
  // Text without a size of its own takes the default font, which the view
  // sets in pixels: in points, or it would print at the printer's pixels.
  QFont font = copy->defaultFont();
  if (font.pixelSize() > 0) {
    font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    copy->setDefaultFont(font);
  }
  return PaintPages(device, *copy);
}

}  // namespace tarvolin
