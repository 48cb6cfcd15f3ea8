#include "style_sheet_entries.h"

#include <QWidget>

namespace tarvolin {

void ReleaseStyleSheetEntries(QWidget* root) {
  const QList<QWidget*> widgets = root->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    // A styled widget's entries go with it.
    if (w->testAttribute(Qt::WA_StyleSheet)) continue;
    // A style sheet of its own (an empty one counts as none) makes the widget
    // one the style counts as styled, whose entries go with it.
    w->setStyleSheet(QStringLiteral(" "));
  }
}

}  // namespace tarvolin
