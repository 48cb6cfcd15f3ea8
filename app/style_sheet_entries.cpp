#include "style_sheet_entries.h"

#include <QStyle>
#include <QWidget>

namespace tarvolin {

void ReleaseStyleSheetEntries(QWidget* root) {
  const QList<QWidget*> widgets = root->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    // A styled widget's entries go with it.
    if (w->testAttribute(Qt::WA_StyleSheet)) continue;
    // A style sheet of its own makes the widget one the style counts as
    // styled, whose entries it drops when the widget is destroyed.
    w->setStyleSheet(QStringLiteral(" "));
  }
}

}  // namespace tarvolin
