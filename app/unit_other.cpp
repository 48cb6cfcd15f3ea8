/*
 * Two stacked buttons open the calculator pages of the main window. The frame keeps no state of
 * its own: each click passes a page index to SelectPage() through the global frm_main, which must
 * be set by then.
 */
#include "unit_other.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "main_keys.h"
#include "unit_main.h"
#include "unit_scales.h"

Tframe_other::Tframe_other(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frame_other"));
  // Two rows of 41 make 82 pixels; the stretch below the buttons takes any further height.
  resize(220, 2 * 41);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  sSpeedButton2 = MakeFrameButton(this, "sSpeedButton2", QStringLiteral("Калькулятор доз"),
                                  QStringLiteral("calculator"));
  sSpeedButton1 = MakeFrameButton(this, "sSpeedButton1", QStringLiteral("Кислотно-основной баланс"),
                                  QStringLiteral("test_tubes"));
  l->addWidget(sSpeedButton2);
  l->addWidget(sSpeedButton1);
  l->addStretch(1);
  tarvolin::NameToolKeys(this);
  connect(sSpeedButton2, &QToolButton::clicked, this, &Tframe_other::sSpeedButton2Click);
  connect(sSpeedButton1, &QToolButton::clicked, this, &Tframe_other::sSpeedButton1Click);
}

// 7 and 8 must match the places of pages_calc and pages_kos in Tfrm_main::builtPage().
void Tframe_other::sSpeedButton2Click() { frm_main->SelectPage(7); }
void Tframe_other::sSpeedButton1Click() { frm_main->SelectPage(8); }
