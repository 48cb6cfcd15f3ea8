#include "unit_apacheII_correct.h"

#include "theme.h"

Tfrm_apacheII_correct::Tfrm_apacheII_correct(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("frm_apacheII_correct"));
  setWindowTitle(QStringLiteral("Корректировочный индекс"));
  setFont(tarvolin::TahomaFont(13));
  setFixedSize(615, 302);
}
