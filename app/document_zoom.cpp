#include "document_zoom.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>
#include <algorithm>
#include <iterator>

namespace tarvolin {

namespace {

// The scale a zoomed document's paragraphs stand at, kept on the document
// for a copy of it to be given its paragraphs at 100 %.
constexpr char kParagraphScale[] = "tarvolinParagraphScale";

void scaleFormat(QTextBlockFormat& f, double scale) {
  f.setLeftMargin(f.leftMargin() * scale);
  f.setRightMargin(f.rightMargin() * scale);
  f.setTopMargin(f.topMargin() * scale);
  f.setBottomMargin(f.bottomMargin() * scale);
  f.setTextIndent(f.textIndent() * scale);
}

}  // namespace

// Reports the zoomed resolution and nothing else: the layout only measures
// with it; the view paints on its own device, glyphs at the sizes measured.
class DocumentZoom::Device : public QPaintDevice {
 public:
  int dpi = 96;
  QPaintEngine* paintEngine() const override { return nullptr; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return dpi;
      case PdmWidth:
      case PdmHeight:
        return 10000;
      case PdmWidthMM:
      case PdmHeightMM:
        return 10000 * 254 / (dpi * 10);
      case PdmNumColors:
        return 0x7fffffff;
      case PdmDepth:
        return 32;
      default:
        return QPaintDevice::metric(m);
    }
  }
};

DocumentZoom::DocumentZoom() = default;
DocumentZoom::~DocumentZoom() = default;

void DocumentZoom::zoomIn(QTextDocument* document) {
  const int* next = std::upper_bound(std::begin(kSteps), std::end(kSteps), percent_);
  if (next != std::end(kSteps)) apply(document, *next);
}

void DocumentZoom::zoomOut(QTextDocument* document) {
  const int* at = std::lower_bound(std::begin(kSteps), std::end(kSteps), percent_);
  if (at != std::begin(kSteps)) apply(document, *(at - 1));
}

void DocumentZoom::reset(QTextDocument* document) { apply(document, kNormal); }

void DocumentZoom::release(QTextDocument* document) {
  if (percent_ != kNormal) apply(document, kNormal);
}

void DocumentZoom::apply(QTextDocument* document, int percent) {
  if (percent == percent_ || document == nullptr) return;
  percent_ = percent;
  QAbstractTextDocumentLayout* layout = document->documentLayout();
  if (percent == kNormal) {
    layout->setPaintDevice(nullptr);
  } else {
    if (!device_) device_ = std::make_unique<Device>();
    // The resolution the layout takes for 100 %: the screen's (as QFont's).
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double base = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    device_->dpi = static_cast<int>(base * percent / 100.0 + 0.5);
    layout->setPaintDevice(device_.get());
  }
  // Every block's format is set, so the whole document is laid out again,
  // once, for the new measure.
  scaleParagraphs(document, percent / 100.0);
}

void DocumentZoom::scaleParagraphs(QTextDocument* document, double scale) {
  const bool modified = document->isModified();
  const bool undo = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);  // the reader has nothing to undo
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  const bool first = normal_.isEmpty();
  qsizetype i = 0;
  for (QTextBlock b = document->begin(); b.isValid(); b = b.next(), ++i) {
    if (first) normal_.append(b.blockFormat());
    if (i >= normal_.size()) break;  // not this document's: left alone
    QTextBlockFormat f = normal_[i];
    if (scale != 1.0) scaleFormat(f, scale);
    cursor.setPosition(b.position());
    cursor.setBlockFormat(f);
  }
  cursor.endEditBlock();
  if (scale == 1.0) normal_.clear();
  document->setProperty(kParagraphScale, scale == 1.0 ? QVariant() : QVariant(scale));
  document->setUndoRedoEnabled(undo);
  document->setModified(modified);
}

}  // namespace tarvolin

namespace tarvolin {

void DocumentZoom::GiveNormalParagraphs(QTextDocument* copy, const QTextDocument& zoomed) {
  const double scale = zoomed.property(kParagraphScale).toDouble();
  if (scale <= 0 || scale == 1.0) return;
  QTextCursor cursor(copy);
  cursor.beginEditBlock();
  for (QTextBlock b = copy->begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat f = b.blockFormat();
    scaleFormat(f, 1.0 / scale);
    cursor.setPosition(b.position());
    cursor.setBlockFormat(f);
  }
  cursor.endEditBlock();
}

}  // namespace tarvolin
