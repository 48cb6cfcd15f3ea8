#include "unit_minicalcs.h"

Tform_minicalcs::Tform_minicalcs(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("form_minicalcs"));
  resize(220, 300);
}
