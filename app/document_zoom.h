#pragma once
// The zoom of a shown document, 50 % to 300 % in steps. A zoomed document is
// laid out for a paint device of that many times the screen's resolution:
// Qt's text layout then scales the fonts (in points), the table widths and the
// margins alike and the text reflows at the view's width, while the document
// itself is not touched (the viewer keeps it for the next opening). At 100 %
// the layout has no paint device, exactly as an unzoomed document.

#include <QPaintDevice>
#include <memory>

class QTextDocument;

namespace tarvolin {

class DocumentZoom {
 public:
  static constexpr int kSteps[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
  static constexpr int kNormal = 100;

  DocumentZoom();
  ~DocumentZoom();

  int percent() const { return percent_; }
  // The next step up or down from the present one (the limits stay), or 100 %.
  void zoomIn(QTextDocument* document);
  void zoomOut(QTextDocument* document);
  void reset(QTextDocument* document);
  // Gives a document zoomed earlier its own layout again and forgets it:
  // the viewer's next document opens at 100 %.
  void release(QTextDocument* document);

 private:
  class Device;
  void apply(QTextDocument* document, int percent);

  int percent_ = kNormal;
  std::unique_ptr<Device> device_;  // made at the first zoom
};

}  // namespace tarvolin
