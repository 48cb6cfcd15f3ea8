#include "unit_rules.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>

#include "reference_document.h"
#include "scale_page.h"
#include "theme.h"
#include "viewer_print.h"
#include "window_placement.h"

namespace {

// The documents the viewer shows, in the order of their scales.
constexpr int kViewerDocuments[] = {100, 200, 300, 400, 500, 600};

}  // namespace

Tfrm_rules::Tfrm_rules(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("frm_rules"));
  setWindowTitle(QStringLiteral("Сведения..."));
  setFont(tarvolin::TahomaFont(15));
  setFixedSize(672, 313);

  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 6);
  l->setSpacing(6);
  QFont defaultFont(QStringLiteral("MS Sans Serif"));
  defaultFont.setPixelSize(11);
  rich_edit = tarvolin::MakeDocumentView(this, defaultFont);
  rich_edit->setFixedHeight(257);
  rich_edit->setAccessibleName(QStringLiteral("Сведения"));
  l->addWidget(rich_edit);
  // The text keeps the top edge; spare height goes between it and the button.
  l->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(6, 0, 6, 0);
  buttons->addStretch(1);
  btn_close = tarvolin::MakePageButton(this, "btn_close", QStringLiteral("Закрыть"),
                                       QStringLiteral("exit"));
  buttons->addWidget(btn_close);
  l->addLayout(buttons);
  connect(btn_close, &QToolButton::clicked, this, &Tfrm_rules::btn_closeClick);
  tarvolin::InstallViewerPrinting(this, rich_edit);
}

void Tfrm_rules::btn_closeClick() { close(); }

void Tfrm_rules::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    btn_closeClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

QTextDocument* Tfrm_rules::newDocument() {
  if (blank_ == nullptr) {
    blank_ = rich_edit->document();
    blank_->setParent(this);  // else the view deletes it when given another
  }
  auto* document = new QTextDocument(this);
  document->setDefaultFont(blank_->defaultFont());
  document->setDefaultTextOption(blank_->defaultTextOption());
  document->setDocumentMargin(blank_->documentMargin());
  document->setIndentWidth(blank_->indentWidth());
  document->setDefaultStyleSheet(blank_->defaultStyleSheet());
  document->setUseDesignMetrics(blank_->useDesignMetrics());
  return document;
}

void Tfrm_rules::PrepareDocumentsAfterFirstPaintOf(QWidget* window) {
  firstPainter_ = window;
  window->installEventFilter(this);
}

bool Tfrm_rules::DocumentsPrepared() const { return prepared_ == std::size(kViewerDocuments); }

bool Tfrm_rules::eventFilter(QObject* watched, QEvent* event) {
  if (watched == firstPainter_ && event->type() == QEvent::Paint) {
    firstPainter_->removeEventFilter(this);
    firstPainter_ = nullptr;
    // Queued: after the frame this paint belongs to.
    QMetaObject::invokeMethod(this, &Tfrm_rules::prepareNext, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

void Tfrm_rules::prepareNext() {
  if (DocumentsPrepared()) return;
  const int id = kViewerDocuments[prepared_++];
  const QString file = tarvolin::DocumentPath(id);
  if (!documents_.contains(file)) {
    QTextDocument* document = newDocument();
    if (tarvolin::FillDocumentQuietly(id, *document)) {
      documents_.insert(file, document);
      // The first screen at the view's width, drawn where nobody sees it.
      ensurePolished();
      layout()->activate();  // as showing does: the view at its size
      const QSize screen = rich_edit->viewport()->size();
      document->setTextWidth(screen.width());
      document->documentLayout()->documentSize();  // whole, so no lazy layout runs on
      QImage image(screen, QImage::Format_RGB32);
      QPainter painter(&image);
      document->drawContents(&painter, QRectF(QPointF(0, 0), screen));
    } else {
      delete document;
    }
  }
  QMetaObject::invokeMethod(this, &Tfrm_rules::prepareNext, Qt::QueuedConnection);
}

void Tfrm_rules::showFromStart() {
  rich_edit->verticalScrollBar()->setValue(0);
  rich_edit->horizontalScrollBar()->setValue(0);
  rich_edit->moveCursor(QTextCursor::Start);
  rich_edit->ensureCursorVisible();
}

bool Tfrm_rules::LoadDocumentFromStart(int id) {
  const QString file = tarvolin::DocumentPath(id);
  if (QTextDocument* kept = documents_.value(file)) {
    // Giving the view its own document again would lay it out again.
    if (kept != rich_edit->document()) rich_edit->setDocument(kept);
    showFromStart();
    return true;
  }
  // A file that cannot be read leaves the view as it was.
  const std::optional<QByteArray> data = tarvolin::ReadDocumentFile(id);
  if (!data) return false;
  QTextDocument* document = newDocument();
  rich_edit->setDocument(document);
  if (!tarvolin::LoadDocumentData(id, *data, *rich_edit)) {
    rich_edit->setDocument(blank_);  // empty, as a failed load leaves the view
    delete document;
    return false;
  }
  documents_.insert(file, document);
  showFromStart();
  return true;
}

void Tfrm_rules::ShowModeless() {
  if (!placed_) {
    tarvolin::CenterOnScreen(*this);
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}
