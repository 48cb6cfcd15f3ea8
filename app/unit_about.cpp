/*
 * The window is made in two stages: the constructor sets up the empty frame, and ensureContent()
 * fills it at the first showing or the first ShowBibliography(), whichever comes first.
 * ShowBibliography() loads the text into rich_edit, places the window and then shows it. The close
 * button and Escape both end in close(), which hides the window, so its widgets and its place on
 * the screen last until the next opening.
 */
#include "unit_about.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "page_parts.h"
#include "reference_document.h"
#include "scale_page.h"
#include "skin_kinds.h"
#include "theme.h"
#include "window_placement.h"

namespace {
// The document id handed to LoadDocument(); it is not in the rules viewer's list, as this text is
// shown only here.
constexpr int kBibliography = 1000;
// Shared by both panels so that their columns line up: a 128-pixel picture, this gap, then labels
// of equal width.
constexpr int kPanelSpacing = 3;
constexpr int kPanelEnd = 3;  // right margin of the author and books panels
}  // namespace

Tfrm_about::Tfrm_about(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("frm_about"));
  setWindowTitle(QStringLiteral("Tarvolin"));
  setFont(tarvolin::TahomaFont(13));
  setFixedSize(688, 358);
  // Qt takes up a change of modality only when a window is shown, so it is set here, before the
  // first showing.
  setModal(true);
  setWindowModality(Qt::ApplicationModal);
}

// show() and hide() both arrive at this virtual, so one override covers them. Hiding builds
// nothing: a window that was never opened can be hidden at the program's end without creating its
// content.
void Tfrm_about::setVisible(bool visible) {
  if (visible) ensureContent();
  QDialog::setVisible(visible);
}

void Tfrm_about::ensureContent() {
  // The close button is the last widget made, so a non-null pointer means that the whole content
  // stands. A second run would create every panel again.
  if (kos_btn_close) return;
  // Tight margins: the 457-pixel bibliography beside the 128-pixel book and
  // "[книги]", and the 41 + 129 + 129 + 41 pixels of the panels, fill the
  // 688 x 358 window.
  auto* l = new QVBoxLayout(this);
  // In height: 41 + 129 + 129 + 41 = 340, three gaps of 3 make 349 and the two margins 357, one
  // pixel less than the window has.
  l->setContentsMargins(4, 4, 4, 4);
  l->setSpacing(3);

  kos_panel_01 = new tarvolin::HeaderPanel(this);
  kos_panel_01->setObjectName(QStringLiteral("kos_panel_01"));
  kos_panel_01->setFixedHeight(41);
  auto* hl = new QHBoxLayout(kos_panel_01);
  hl->setContentsMargins(10, 0, 10, 0);
  kos_label_01 =
      tarvolin::MakeEffectLabel(kos_panel_01, "kos_label_01", QStringLiteral("О программе..."), 24);
  hl->addWidget(kos_label_01);
  hl->addStretch(1);
  l->addWidget(kos_panel_01);

  // Author panel: the picture, "[автор]", the author line and the dedication.
  kos_panel_02 = new tarvolin::SoftPanel(this);
  kos_panel_02->setObjectName(QStringLiteral("kos_panel_02"));
  kos_panel_02->setFixedHeight(129);
  auto* al = new QHBoxLayout(kos_panel_02);
  al->setContentsMargins(0, 0, kPanelEnd, 0);
  al->setSpacing(kPanelSpacing);
  Image1 = tarvolin::MakePicture(kos_panel_02, "Image1", QStringLiteral("about_people"), 128);
  al->addWidget(Image1);
  sLabelFX1 = tarvolin::MakeEffectLabel(kos_panel_02, "sLabelFX1", QStringLiteral("[автор]"), 24);
  al->addWidget(sLabelFX1);
  auto* right = new QVBoxLayout;
  right->setSpacing(6);
  auto* personPanel = new tarvolin::HintPanel(kos_panel_02);
  personPanel->setObjectName(QStringLiteral("sPanel2"));
  auto* pl = new QHBoxLayout(personPanel);
  pl->setContentsMargins(6, 4, 6, 4);
  pl->addWidget(tarvolin::MakePicture(personPanel, "Image3", QStringLiteral("about_person"), 32));
  sLabel1 = new tarvolin::CaptionLabel(QStringLiteral("Группа разработчиков Tarvolin, 2026"),
                                       personPanel);
  sLabel1->setObjectName(QStringLiteral("sLabel1"));
  sLabel1->setFont(tarvolin::TahomaFont(13, true));
  pl->addWidget(sLabel1, 1);
  right->addWidget(personPanel);
  sPanel3 = new tarvolin::HintPanel(kos_panel_02);
  sPanel3->setObjectName(QStringLiteral("sPanel3"));
  auto* dl = new QHBoxLayout(sPanel3);
  dl->setContentsMargins(10, 4, 10, 4);
  auto* dedication =
      new QLabel(QStringLiteral("Врачам отделений реанимации и интенсивной терапии"), sPanel3);
  dedication->setObjectName(QStringLiteral("sLabel2"));
  dedication->setFont(tarvolin::TahomaFont(16, true));
  dedication->setWordWrap(true);
  dl->addWidget(dedication);
  // The stretch gives the dedication all the height that the author line leaves.
  right->addWidget(sPanel3, 1);
  al->addLayout(right, 1);
  l->addWidget(kos_panel_02);

  // Books panel: the picture, "[книги]" and the bibliography.
  sPanel1 = new tarvolin::SoftPanel(this);
  sPanel1->setObjectName(QStringLiteral("sPanel1"));
  sPanel1->setFixedHeight(129);
  auto* bl = new QHBoxLayout(sPanel1);
  bl->setContentsMargins(0, 0, kPanelEnd, 0);
  bl->setSpacing(kPanelSpacing);
  Image2 = tarvolin::MakePicture(sPanel1, "Image2", QStringLiteral("about_book"), 128);
  bl->addWidget(Image2);
  sLabelFX2 = tarvolin::MakeEffectLabel(sPanel1, "sLabelFX2", QStringLiteral("[книги]"), 24);
  // "[автор]" and "[книги]" as one column, as wide as the wider of them.
  const int labelWidth = std::max(sLabelFX1->sizeHint().width(), sLabelFX2->sizeHint().width());
  // Both size hints are read before either width is fixed. The width is measured because it
  // depends on the font in use.
  sLabelFX1->setFixedWidth(labelWidth);
  sLabelFX2->setFixedWidth(labelWidth);
  bl->addWidget(sLabelFX2);
  rich_edit = tarvolin::MakeDocumentView(sPanel1, tarvolin::TahomaFont(13));
  rich_edit->setProperty("bibliography", true);
  rich_edit->setAccessibleName(QStringLiteral("Список литературы"));
  // In width: the panel has 688 - 8 = 680 pixels; less 128 for the picture, 457 for this view and
  // three times 3 for gaps and end margin, 86 remain for "[книги]".
  rich_edit->setFixedSize(457, 113);
  bl->addWidget(rich_edit);
  l->addWidget(sPanel1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  kos_btn_close = tarvolin::MakePageButton(this, "kos_btn_close", QStringLiteral("Закрыть"),
                                           QStringLiteral("exit"));
  buttons->addWidget(kos_btn_close);
  l->addLayout(buttons);
  connect(kos_btn_close, &QToolButton::clicked, this, &Tfrm_about::kos_btn_closeClick);
}

void Tfrm_about::kos_btn_closeClick() { close(); }

void Tfrm_about::keyPressEvent(QKeyEvent* event) {
  // Taken before QDialog sees it, whose own answer to Escape is reject().
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    kos_btn_closeClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Tfrm_about::ShowBibliography() {
  // The text is loaded before show(), so setVisible() would build rich_edit too late for the
  // dereference in the next line.
  ensureContent();
  if (!tarvolin::LoadDocument(kBibliography, *rich_edit)) return;
  // Centred at the first successful opening only; later ones keep the place the user moved the
  // window to.
  if (!placed_) {
    tarvolin::CenterOnScreen(*this);
    placed_ = true;
  }
  // Application-modal: the main window takes no input until this closes.
  show();
  // show() does nothing for a window that is already visible; these two bring it to the front and
  // give it the keyboard.
  raise();
  activateWindow();
}
