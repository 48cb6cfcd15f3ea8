#include "unit_rules.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <iterator>

#include "find_bar.h"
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
                          Qt::WindowMaximizeButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("frm_rules"));
  setWindowTitle(QStringLiteral("Сведения..."));
  setFont(tarvolin::TahomaFont(15));
  // Opens at 672 x 313; can be enlarged and maximised to read, the text
  // taking the room and the button keeping its corner.
  resize(672, 313);
  setMinimumSize(640, 200);  // the find bar and the button side by side

  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 6);
  // At 672 x 313 the text is 257 pixels high and the button 9 under it.
  l->setSpacing(9);
  QFont defaultFont(QStringLiteral("MS Sans Serif"));
  defaultFont.setPixelSize(11);
  rich_edit = tarvolin::MakeDocumentView(this, defaultFont);
  rich_edit->setAccessibleName(QStringLiteral("Сведения"));
  rich_edit->viewport()->installEventFilter(this);  // Ctrl+wheel zooms
  l->addWidget(rich_edit, 1);

  auto* buttons = buttonRow_ = new QHBoxLayout;
  buttons->setContentsMargins(6, 0, 6, 0);
  // The find bar takes the row's left end when it is made (index 0).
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
  // The keys the text and the find field leave unused come here. Qt on X11
  // gives a letter with Ctrl as the key's Latin letter when another layout
  // (Russian) is active, so Ctrl+F is the key bearing F and А.
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                                           Qt::AltModifier | Qt::MetaModifier);
  const int key = event->key();
  if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
    if (find_bar != nullptr && find_bar->isVisible())
      find_bar->Close();
    else
      btn_closeClick();
    return;
  }
  if (key == Qt::Key_F3 && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
    if (mods == Qt::NoModifier)
      FindNext();
    else
      FindPrevious();
    return;
  }
  // Ctrl and a key; Shift may be held for "+" ("=" and "+" share a key), and
  // the keypad's keys do the same.
  if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    switch (key) {
      case Qt::Key_F:
        if (mods == Qt::ControlModifier) return OpenFindBar();
        break;
      case Qt::Key_Plus:
      case Qt::Key_Equal:
        return ZoomIn();
      case Qt::Key_Minus:
        if (mods == Qt::ControlModifier) return ZoomOut();
        break;
      case Qt::Key_0:
        if (mods == Qt::ControlModifier) return ZoomReset();
        break;
      default:
        break;
    }
  }
  QWidget::keyPressEvent(event);
}

void Tfrm_rules::OpenFindBar() {
  if (find_bar == nullptr) {
    find_bar = new tarvolin::FindBar(rich_edit, this);
    buttonRow_->insertWidget(0, find_bar, 0, Qt::AlignVCenter);
    // Tab goes as the eye does: the text, the bar from its field, "Закрыть".
    QWidget::setTabOrder(rich_edit, find_bar->find_edit);
    QWidget::setTabOrder(find_bar->find_edit, find_bar->find_previous);
    QWidget::setTabOrder(find_bar->find_previous, find_bar->find_next);
    QWidget::setTabOrder(find_bar->find_next, find_bar->find_close);
    QWidget::setTabOrder(find_bar->find_close, btn_close);
  }
  find_bar->Open();
}

void Tfrm_rules::FindNext() {
  if (find_bar == nullptr || !find_bar->isVisible())
    OpenFindBar();
  else
    find_bar->Next();
}

void Tfrm_rules::FindPrevious() {
  if (find_bar == nullptr || !find_bar->isVisible())
    OpenFindBar();
  else
    find_bar->Previous();
}

void Tfrm_rules::ZoomIn() { zoomBy(&tarvolin::DocumentZoom::zoomIn); }
void Tfrm_rules::ZoomOut() { zoomBy(&tarvolin::DocumentZoom::zoomOut); }
void Tfrm_rules::ZoomReset() { zoomBy(&tarvolin::DocumentZoom::reset); }

void Tfrm_rules::zoomBy(void (tarvolin::DocumentZoom::*step)(QTextDocument*)) {
  const int before = zoom_.percent();
  QScrollBar* bar = rich_edit->verticalScrollBar();
  const bool atStart = bar->value() == 0;
  QTextCursor top = rich_edit->cursorForPosition(QPoint(0, 0));
  (zoom_.*step)(rich_edit->document());
  if (zoom_.percent() == before || atStart) return;
  bar->setValue(bar->value() + rich_edit->cursorRect(top).top());
}

void Tfrm_rules::forgetReading() {
  zoom_.release(rich_edit->document());
  wheel_ = 0;
  if (find_bar != nullptr) find_bar->DocumentReplaced();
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
  if (event->type() == QEvent::Wheel && watched == rich_edit->viewport()) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      // A step per notch (120); a touchpad's small turns add up to one.
      wheel_ += wheel->angleDelta().y();
      for (; wheel_ >= 120; wheel_ -= 120) ZoomIn();
      for (; wheel_ <= -120; wheel_ += 120) ZoomOut();
      return true;
    }
  }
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
      layOut();  // as showing does: the view at its size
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

void Tfrm_rules::layOut() {
  if (isVisible()) return;  // laid out by showing and resizing
  ensurePolished();
  // A hidden window's layout is not activated for its size: set it.
  layout()->activate();
  layout()->setGeometry(rect());
  // A scroll area places its viewport on its resize events, which Qt holds
  // back for a hidden widget until it is shown: without this the text was
  // laid out (read ahead, or at a first opening) for a viewport of some
  // 90 x 26 pixels and laid out again at the showing.
  QResizeEvent resized(rich_edit->size(), rich_edit->size());
  QCoreApplication::sendEvent(rich_edit, &resized);
}

void Tfrm_rules::showFromStart() {
  // At the view's size, also before the first showing: a view still at its
  // default size would scroll to keep the cursor in its few rows.
  layOut();
  rich_edit->verticalScrollBar()->setValue(0);
  rich_edit->horizontalScrollBar()->setValue(0);
  rich_edit->moveCursor(QTextCursor::Start);
  rich_edit->ensureCursorVisible();
}

bool Tfrm_rules::LoadDocumentFromStart(int id) {
  forgetReading();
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
