/*
 * Builds a column of six buttons, one per scale, and turns each click into a page change in the
 * main window. The constructor makes the buttons, stacks them and connects each to its own
 * handler. Every handler passes a fixed page number to the global frm_main, which must point to a
 * live window by the time a button is clicked.
 */
#include "unit_scales.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "frame_button.h"
#include "main_keys.h"
#include "pictures.h"
#include "theme.h"
#include "unit_main.h"

QToolButton* MakeFrameButton(QWidget* parent, const char* name, const QString& text,
                             const QString& picture) {
  // The parent owns the button and deletes it, so the returned pointer lasts no longer than the
  // parent.
  auto* b = new tarvolin::FrameButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setProperty("frameButton", true);
  b->setText(text);
  b->setIcon(tarvolin::SharedIcon(picture));
  b->setFixedHeight(41);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

Tframe_scales::Tframe_scales(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frame_scales"));
  // Six buttons of fixed height 41 with no margins or spacing need 6 * 41 = 246 pixels.
  resize(220, 6 * 41);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  const QString pie = QStringLiteral("pie_chart");
  btn_apache2 = MakeFrameButton(this, "btn_apache2", QStringLiteral("APACHE II"), pie);
  btn_gcs = MakeFrameButton(this, "btn_gcs", QStringLiteral("GCS"), pie);
  btn_nihss = MakeFrameButton(this, "btn_nihss", QStringLiteral("NIHSS"), pie);
  btn_mods = MakeFrameButton(this, "btn_mods", QStringLiteral("MODS II"), pie);
  btn_saps = MakeFrameButton(this, "btn_saps", QStringLiteral("SAPS II"), pie);
  btn_sofa = MakeFrameButton(this, "btn_sofa", QStringLiteral("SOFA"), pie);
  for (QToolButton* b : {btn_apache2, btn_gcs, btn_nihss, btn_mods, btn_saps, btn_sofa})
    l->addWidget(b);
  // Takes up any spare height, so the buttons stay together at the top.
  l->addStretch(1);
  tarvolin::NameToolKeys(this);
  connect(btn_apache2, &QToolButton::clicked, this, &Tframe_scales::btn_apache2Click);
  connect(btn_gcs, &QToolButton::clicked, this, &Tframe_scales::btn_gcsClick);
  connect(btn_nihss, &QToolButton::clicked, this, &Tframe_scales::btn_nihssClick);
  connect(btn_mods, &QToolButton::clicked, this, &Tframe_scales::btn_modsClick);
  connect(btn_saps, &QToolButton::clicked, this, &Tframe_scales::btn_sapsClick);
  connect(btn_sofa, &QToolButton::clicked, this, &Tframe_scales::btn_sofaClick);
}

// Page numbers do not follow the button order: from top to bottom they are 6, 1, 5, 3, 4, 2.
void Tframe_scales::btn_apache2Click() { frm_main->SelectPage(6); }
void Tframe_scales::btn_gcsClick() { frm_main->SelectPage(1); }
void Tframe_scales::btn_nihssClick() { frm_main->SelectPage(5); }
void Tframe_scales::btn_modsClick() { frm_main->SelectPage(3); }
void Tframe_scales::btn_sapsClick() { frm_main->SelectPage(4); }
void Tframe_scales::btn_sofaClick() { frm_main->SelectPage(2); }
