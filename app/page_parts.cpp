/*
 * Builds the labels and the header panel of the pages and reads the header's texts back for a
 * record. MakeHeaderPanel joins the two description lines with a newline and HeaderTextsOf splits
 * at that same newline, so the separator must be changed in both together.
 */
#include "page_parts.h"

#include <QHBoxLayout>

#include "glow_label.h"
#include "skin_kinds.h"
#include "theme.h"

namespace tarvolin {

QLabel* MakeEffectLabel(QWidget* parent, const char* name, const QString& text, int pixelSize,
                        bool bold) {
  // Large texts glow; small ones would only blur.
  QLabel* l = pixelSize >= 20 ? new GlowLabel(text, parent) : new EffectLabel(text, parent);
  if (name) l->setObjectName(QString::fromLatin1(name));
  l->setFont(TahomaFont(pixelSize, bold));
  return l;
}

QFrame* MakeHeaderPanel(QWidget* parent, const char* panelName, const char* abbrName,
                        const char* descName, const QString& abbreviation, const QString& line1,
                        const QString& line2) {
  auto* panel = new tarvolin::HeaderPanel(parent);
  panel->setObjectName(QString::fromLatin1(panelName));
  panel->setFixedHeight(41);
  auto* l = new QHBoxLayout(panel);
  l->setContentsMargins(10, 0, 10, 0);
  l->setSpacing(14);
  // At 24 pixels the abbreviation passes the threshold of 20 and glows; the 13-pixel description
  // does not.
  l->addWidget(MakeEffectLabel(panel, abbrName, abbreviation, 24));
  auto* desc = MakeEffectLabel(panel, descName, line1 + QChar('\n') + line2, 13);
  l->addWidget(desc, 1);
  return panel;
}

void MakeSelectable(QLabel* label) {
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setFocusPolicy(Qt::NoFocus);
}

HeaderTexts HeaderTextsOf(const QLabel* abbreviation, const QLabel* description) {
  HeaderTexts h;
  h.abbreviation = abbreviation->text().toStdString();
  const QStringList lines = description->text().split(QLatin1Char('\n'));
  // value() gives an empty string for a line that is not there, so a one-line description leaves
  // line2 empty, and a third line would be dropped.
  h.line1 = lines.value(0).toStdString();
  h.line2 = lines.value(1).toStdString();
  return h;
}

}  // namespace tarvolin
