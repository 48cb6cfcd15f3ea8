#pragma once
// The zoom of a shown document, 50 % to 300 % in steps. A zoomed document is
// laid out for a paint device of that many times the screen's resolution:
// Qt's text layout then scales the fonts (in points), the tables' widths, the
// cells' padding and the tab stops, and the text reflows at the view's width.
// The paragraphs' margins and first-line indents Qt takes as they are, so
// they are scaled in the document and given back at 100 %; the viewer keeps
// the document for the next opening. At 100 % the layout has no paint
// device, exactly as an unzoomed document.

#include <QList>
#include <QPaintDevice>
#include <QTextBlockFormat>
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
  // Gives a copy of a zoomed document its paragraphs' margins at 100 %: a
  // printed or saved document does not take the reader's zoom.
  static void GiveNormalParagraphs(QTextDocument* copy, const QTextDocument& zoomed);

 private:
  class Device;
  void apply(QTextDocument* document, int percent);
  // The paragraphs' own margins times `scale`, from their formats at 100 %.
  void scaleParagraphs(QTextDocument* document, double scale);

  int percent_ = kNormal;
  std::unique_ptr<Device> device_;  // made at the first zoom
  // Every block's format at 100 %, in document order, while zoomed.
  QList<QTextBlockFormat> normal_;
};

}  // namespace tarvolin
