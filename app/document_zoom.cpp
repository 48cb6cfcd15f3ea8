#include "document_zoom.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <algorithm>
#include <iterator>

namespace tarvolin {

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
  // The whole document laid out again for the new measure.
  document->markContentsDirty(0, document->characterCount());
}

}  // namespace tarvolin
