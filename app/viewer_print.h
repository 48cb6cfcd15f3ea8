#pragma once
// Printing the reference document the viewer shows, in the program's one A4
// layout (print_layout.h), with the document's own fonts: Ctrl+P prints,
// Ctrl+S saves it as PDF, and the text's context menu adds "Печать..." and
// "Сохранить в PDF..." (with those keys beside them) to its Copy and Select
// all. Nothing is built until a key or the menu is used.

class QTextBrowser;
class QTextDocument;
class QPagedPaintDevice;
class QWidget;

namespace tarvolin {

// Gives `window` the keys and `view` the menu entries; the document printed
// is the one the view shows when they are used.
void InstallViewerPrinting(QWidget* window, QTextBrowser* view);

// Paints a copy of `document` on the device set up by SetUpPrintPage: laid
// out anew at the page's width, the document's fonts at their own sizes.
bool PaintDocument(QPagedPaintDevice& device, const QTextDocument& document);

}  // namespace tarvolin
