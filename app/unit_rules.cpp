#include "unit_rules.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "reference_document.h"
#include "scale_page.h"
#include "theme.h"
#include "window_placement.h"

Tfrm_rules::Tfrm_rules(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("frm_rules"));
  setWindowTitle(QStringLiteral("Сведения..."));
  setFont(tarvolin::TahomaFont(15));
  setFixedSize(672, 313);

  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 6);
  l->setSpacing(6);
  QFont defaultFont(QStringLiteral("MS Sans Serif"));
  defaultFont.setPixelSize(11);
  rich_edit = tarvolin::MakeDocumentView(this, defaultFont);
  rich_edit->setFixedHeight(257);
  rich_edit->setAccessibleName(QStringLiteral("Сведения"));
  l->addWidget(rich_edit);
  // The text keeps the top edge; spare height goes between it and the button.
  l->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(6, 0, 6, 0);
  buttons->addStretch(1);
  btn_close = tarvolin::MakePageButton(this, "btn_close", QStringLiteral("Закрыть"),
                                       QStringLiteral("exit"));
  buttons->addWidget(btn_close);
  l->addLayout(buttons);
  connect(btn_close, &QToolButton::clicked, this, &Tfrm_rules::btn_closeClick);
}

void Tfrm_rules::btn_closeClick() { close(); }

void Tfrm_rules::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    btn_closeClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool Tfrm_rules::LoadDocumentFromStart(int id) {
  if (id != 0 && id == loaded_) {
    // Where a fresh load leaves the view: at the top, the cursor at the start.
    rich_edit->verticalScrollBar()->setValue(0);
    rich_edit->horizontalScrollBar()->setValue(0);
    rich_edit->moveCursor(QTextCursor::Start);
    rich_edit->ensureCursorVisible();
    return true;
  }
  loaded_ = 0;
  if (!tarvolin::LoadDocument(id, *rich_edit)) return false;
  loaded_ = id;
  return true;
}

void Tfrm_rules::ShowModeless() {
  if (!placed_) {
    tarvolin::CenterOnScreen(*this);
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}
