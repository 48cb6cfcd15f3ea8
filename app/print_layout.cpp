#include "print_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <algorithm>

#include "assessment_record.h"
#include "theme.h"

namespace tarvolin {
namespace {

constexpr int kPdfResolution = 300;
constexpr int kFooterPoints = 9;

QString saveFailure(const QString& path, const QString& reason) {
  return QStringLiteral("Не удалось сохранить файл «%1»: %2").arg(path, reason);
}

// Takes what the document's layout draws for one page and draws it with the
// device's own painter, within the page's text area, leaving out every text
// item wholly outside it. Qt's layout draws a paragraph that a page break
// splits from the line before the page's first one: the clip hides it on
// paper, but a PDF would still hold it as text above the margin.
class PageBodyEngine : public QPaintEngine {
 public:
  PageBodyEngine(QPainter& target, const QRectF& body)
      : QPaintEngine(QPaintEngine::AllFeatures), target_(target), body_(body) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags f = state.state();
    if (f & DirtyPen) target_.setPen(state.pen());
    if (f & DirtyBrush) target_.setBrush(state.brush());
    if (f & DirtyBrushOrigin) target_.setBrushOrigin(state.brushOrigin());
    if (f & DirtyFont) target_.setFont(state.font());
    if (f & DirtyBackground) target_.setBackground(state.backgroundBrush());
    if (f & DirtyBackgroundMode) target_.setBackgroundMode(state.backgroundMode());
    if (f & DirtyHints) target_.setRenderHints(state.renderHints());
    if (f & DirtyCompositionMode) target_.setCompositionMode(state.compositionMode());
    if (f & DirtyOpacity) target_.setOpacity(state.opacity());
    // The layout's own clips (a table cell's) are left out: the page's text
    // area is the clip.
    if (f & DirtyTransform) {
      transform_ = state.transform();
      target_.setWorldTransform(transform_);
    }
  }

  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QRectF box(p.x(), p.y() - item.ascent(), std::max(item.width(), 1.0),
                     item.ascent() + item.descent());
    if (!transform_.mapRect(box).intersects(body_)) return;
    target_.drawTextItem(p, item);
  }
  void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (mode == PolylineMode) {
      target_.drawPolyline(points, count);
    } else {
      target_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
  }
  void drawRects(const QRectF* rects, int count) override { target_.drawRects(rects, count); }
  void drawLines(const QLineF* lines, int count) override { target_.drawLines(lines, count); }
  void drawEllipse(const QRectF& r) override { target_.drawEllipse(r); }
  void drawPoints(const QPointF* points, int count) override { target_.drawPoints(points, count); }
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
    target_.drawPixmap(r, pm, sr);
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override {
    target_.drawTiledPixmap(r, pm, s);
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                 Qt::ImageConversionFlags flags) override {
    target_.drawImage(r, image, sr, flags);
  }

 private:
  QPainter& target_;
  QRectF body_;  // in the target's coordinates
  QTransform transform_;
};

// A device with the measures of the real one whose drawing goes to a
// PageBodyEngine.
class PageBodyDevice : public QPaintDevice {
 public:
  PageBodyDevice(const QPaintDevice& real, PageBodyEngine& engine) : real_(real), engine_(engine) {}
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return real_.width();
      case PdmHeight:
        return real_.height();
      case PdmWidthMM:
        return real_.widthMM();
      case PdmHeightMM:
        return real_.heightMM();
      case PdmNumColors:
        return real_.colorCount();
      case PdmDepth:
        return real_.depth();
      case PdmDpiX:
        return real_.logicalDpiX();
      case PdmDpiY:
        return real_.logicalDpiY();
      case PdmPhysicalDpiX:
        return real_.physicalDpiX();
      case PdmPhysicalDpiY:
        return real_.physicalDpiY();
      case PdmDevicePixelRatio:
        return static_cast<int>(real_.devicePixelRatio());
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(real_.devicePixelRatioF() * devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  const QPaintDevice& real_;
  PageBodyEngine& engine_;
};

// Draws the part of the document on page `index` into `body` (the page's
// text area, in the painter's coordinates).
void drawPage(QPainter& painter, QTextDocument& document, const QRectF& body, int index) {
  painter.save();
  painter.setClipRect(body);
  PageBodyEngine engine(painter, body);
  PageBodyDevice device(*painter.device(), engine);
  {
    QPainter page(&device);
    page.translate(body.left(), body.top() - index * body.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, index * body.height(), body.width(), body.height());
    document.documentLayout()->draw(&page, context);
  }
  painter.restore();
}

}  // namespace

QFont PrintFont(int points) {
  QFont f = TahomaFont(13);
  f.setPointSize(points);
  return f;
}

QString PageNumberText(int page, int pages) {
  return QStringLiteral("стр. %1 из %2").arg(page).arg(pages);
}

void SetUpPrintPage(QPagedPaintDevice& device) {
  device.setPageSize(QPageSize(QPageSize::A4));
  QPageLayout layout = device.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  const QMarginsF margins(
      std::max(kPrintLeftMarginMm, least.left()), std::max(kPrintMarginMm, least.top()),
      std::max(kPrintMarginMm, least.right()), std::max(kPrintMarginMm, least.bottom()));
  device.setPageMargins(margins, QPageLayout::Millimeter);
}

bool PaintPages(QPagedPaintDevice& device, QTextDocument& document) {
  QPainter painter;
  if (!painter.begin(&device)) return false;

  // The painter's origin is the top left corner inside the margins.
  const QRectF area(QPointF(0, 0),
                    QSizeF(device.pageLayout().paintRectPixels(device.logicalDpiX()).size()));
  const QFont small = PrintFont(kFooterPoints);
  const QFontMetricsF smallMetrics(small, &device);
  const qreal line = smallMetrics.height();
  // Under the text: a gap, the page number, the footer.
  const qreal below = line * 3;

  // Laid out in the device's own units, so point sizes print at their size.
  document.documentLayout()->setPaintDevice(&device);
  const QSizeF body(area.width(), area.height() - below);
  document.setPageSize(body);

  const QString footer = QString::fromUtf8(kRecordFooter.data(), kRecordFooter.size());
  const int pages = std::max(document.pageCount(), 1);
  for (int i = 0; i < pages; ++i) {
    if (i > 0 && !device.newPage()) return false;
    drawPage(painter, document, QRectF(QPointF(0, 0), body), i);
    painter.setFont(small);
    painter.drawText(QRectF(0, area.height() - 2 * line, area.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, PageNumberText(i + 1, pages));
    painter.drawText(QRectF(0, area.height() - line, area.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, footer);
  }
  return painter.end();
}

QString WritePdf(const QString& path, const QString& title, const PagePainter& paint) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return saveFailure(path, file.errorString());
  bool painted = false;
  {
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tarvolin"));
    SetUpPrintPage(writer);
    painted = paint(writer);
  }
  if (!painted) {
    file.cancelWriting();
    return saveFailure(path, QStringLiteral("документ не сформирован"));
  }
  if (!file.commit()) return saveFailure(path, file.errorString());
  return {};
}

}  // namespace tarvolin
