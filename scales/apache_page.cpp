/*
 * Builds the APACHE II page and connects it to the main window. A spec describes fourteen list
 * rows and three result lines; the ScalePage base creates the widgets from it, and the constructor
 * then binds them to members and adds a hand-built cell for the correction coefficient. A change
 * in a list or in that box runs RecomputeApache(), which hands the list indices and the box text
 * to ScoreApache() and shows the outcome on the page. Showing the page clears it through the same
 * handler as the Clear button. The page also follows its parent stack, so that no input holds the
 * focus when it opens.
 */
#include "apache_page.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

#include "apache.h"
#include "button_edit.h"
#include "grouped_combo_box.h"
#include "pictures.h"
#include "page_parts.h"
#include "scale_record.h"
#include "skin_kinds.h"
#include "theme.h"
#include "unit_apacheII_correct.h"
#include "unit_main.h"

namespace tarvolin {
namespace {

// Key under which setupApachePage() stores this page's show handler in onShow_.
constexpr int kPageIndex = 6;
constexpr int kTypedCorrectionLength = 5;

// Describes the page for the ScalePage constructor. The object names given here are looked up
// again as string literals in the ApachePage constructor, so a renamed widget has to be changed in
// both places.
ScalePageSpec apacheSpec() {
  ScalePageSpec s;
  s.page = "pages_apacheII";
  s.headerPanel = "apacheII_panel_01";
  s.abbrLabel = "apacheII_label_01";
  s.descLabel = "apacheII_label_02";
  s.abbreviation = "APACHE II";
  s.line1 = "Acute Physiology And Chronic Health Evaluation";
  s.line2 = "Шкала оценки острых и хронических функциональных изменений";
  s.lists = ApacheLists();
  // Row order is the index order used by list(), pointsPanel() and indices(), so it must stay in
  // step with ApacheLists(). The name suffixes follow from the row number n: image and list n,
  // label n+2, panels 2n and 2n+1. Row 3 has image_03, cmb_03, label_05, panel_06 and panel_07.
  // The last three rows also name a group, and the constructor expects their lists to be
  // GroupedComboBox objects.
  s.rows = {
      {"apacheII_panel_02", "apacheII_image_01", "human", "apacheII_label_03", "apacheII_cmb_01",
       "apacheII_panel_03"},
      {"apacheII_panel_04", "apacheII_image_02", "hospital_bed", "apacheII_label_04",
       "apacheII_cmb_02", "apacheII_panel_05"},
      {"apacheII_panel_06", "apacheII_image_03", "thermometer", "apacheII_label_05",
       "apacheII_cmb_03", "apacheII_panel_07"},
      {"apacheII_panel_08", "apacheII_image_04", "heart", "apacheII_label_06", "apacheII_cmb_04",
       "apacheII_panel_09"},
      {"apacheII_panel_10", "apacheII_image_05", "monitor", "apacheII_label_07", "apacheII_cmb_05",
       "apacheII_panel_11"},
      {"apacheII_panel_12", "apacheII_image_06", "head", "apacheII_label_08", "apacheII_cmb_06",
       "apacheII_panel_13"},
      {"apacheII_panel_14", "apacheII_image_07", "flasks", "apacheII_label_09", "apacheII_cmb_07",
       "apacheII_panel_15"},
      {"apacheII_panel_16", "apacheII_image_08", "test_tubes", "apacheII_label_10",
       "apacheII_cmb_08", "apacheII_panel_17"},
      {"apacheII_panel_18", "apacheII_image_09", "blood_drop", "apacheII_label_11",
       "apacheII_cmb_09", "apacheII_panel_19"},
      {"apacheII_panel_20", "apacheII_image_10", "blood_sample", "apacheII_label_12",
       "apacheII_cmb_10", "apacheII_panel_21"},
      {"apacheII_panel_22", "apacheII_image_11", "lungs", "apacheII_label_13", "apacheII_cmb_11",
       "apacheII_panel_23"},
      {"apacheII_panel_24", "apacheII_image_12", "oxygen", "apacheII_label_14", "apacheII_cmb_12",
       "apacheII_panel_25", nullptr, "grp_resp"},
      {"apacheII_panel_26", "apacheII_image_13", "kidneys", "apacheII_label_15", "apacheII_cmb_13",
       "apacheII_panel_27", nullptr, "grp_kidney"},
      {"apacheII_panel_28", "apacheII_image_14", "lab_tubes", "apacheII_label_16",
       "apacheII_cmb_14", "apacheII_panel_29", nullptr, "grp_acid"},
  };
  // Three columns for fourteen inputs leave one cell of a five-row grid empty; the constructor
  // puts the correction box there.
  s.columns = 3;
  s.resultPanel = "apacheII_panel_31";
  s.resultIcon = "apacheII_image_16";
  // These texts stand on the page until a score is shown. Their order gives the indices that
  // resultLabel() takes below.
  s.results = {
      {"apacheII_label_res1", "Оценка по APACHE II: нет данных", nullptr},
      {"apacheII_label_res2", "Риск смерти: нет данных", nullptr},
      {"apacheII_label_res3", "Риск смерти (скорректированный): нет данных", nullptr},
  };
  // One entry per result line: the score goes to column 0 and the two risk lines share column 1.
  s.resultColumns = {0, 1, 1};
  s.btnClear = "apacheII_btn_clear";
  s.btnRules = "apacheII_btn_rules";
  s.btnClose = "apacheII_btn_close";
  return s;
}

}  // namespace

// The base constructor has already built the widgets from the spec when this body runs, so the
// members only point at existing children. Indices count from 0 while names count from 1:
// apacheII_cmb_01 is list(0) and apacheII_cmb_14 is list(13).
ApachePage::ApachePage(QWidget* parent) : ScalePage(apacheSpec(), parent) {
  apacheII_panel_01 = NamedChild<QFrame>(this, "apacheII_panel_01");
  apacheII_label_01 = NamedChild<QLabel>(this, "apacheII_label_01");
  apacheII_label_02 = NamedChild<QLabel>(this, "apacheII_label_02");

  apacheII_panel_02 = NamedChild<QFrame>(this, "apacheII_panel_02");
  apacheII_image_01 = NamedChild<QLabel>(this, "apacheII_image_01");
  apacheII_label_03 = NamedChild<QLabel>(this, "apacheII_label_03");
  apacheII_cmb_01 = list(0);
  apacheII_panel_03 = pointsPanel(0);

  apacheII_panel_04 = NamedChild<QFrame>(this, "apacheII_panel_04");
  apacheII_image_02 = NamedChild<QLabel>(this, "apacheII_image_02");
  apacheII_label_04 = NamedChild<QLabel>(this, "apacheII_label_04");
  apacheII_cmb_02 = list(1);
  apacheII_panel_05 = pointsPanel(1);

  apacheII_panel_06 = NamedChild<QFrame>(this, "apacheII_panel_06");
  apacheII_image_03 = NamedChild<QLabel>(this, "apacheII_image_03");
  apacheII_label_05 = NamedChild<QLabel>(this, "apacheII_label_05");
  apacheII_cmb_03 = list(2);
  apacheII_panel_07 = pointsPanel(2);

  apacheII_panel_08 = NamedChild<QFrame>(this, "apacheII_panel_08");
  apacheII_image_04 = NamedChild<QLabel>(this, "apacheII_image_04");
  apacheII_label_06 = NamedChild<QLabel>(this, "apacheII_label_06");
  apacheII_cmb_04 = list(3);
  apacheII_panel_09 = pointsPanel(3);

  apacheII_panel_10 = NamedChild<QFrame>(this, "apacheII_panel_10");
  apacheII_image_05 = NamedChild<QLabel>(this, "apacheII_image_05");
  apacheII_label_07 = NamedChild<QLabel>(this, "apacheII_label_07");
  apacheII_cmb_05 = list(4);
  apacheII_panel_11 = pointsPanel(4);

  apacheII_panel_12 = NamedChild<QFrame>(this, "apacheII_panel_12");
  apacheII_image_06 = NamedChild<QLabel>(this, "apacheII_image_06");
  apacheII_label_08 = NamedChild<QLabel>(this, "apacheII_label_08");
  apacheII_cmb_06 = list(5);
  apacheII_panel_13 = pointsPanel(5);

  apacheII_panel_14 = NamedChild<QFrame>(this, "apacheII_panel_14");
  apacheII_image_07 = NamedChild<QLabel>(this, "apacheII_image_07");
  apacheII_label_09 = NamedChild<QLabel>(this, "apacheII_label_09");
  apacheII_cmb_07 = list(6);
  apacheII_panel_15 = pointsPanel(6);

  apacheII_panel_16 = NamedChild<QFrame>(this, "apacheII_panel_16");
  apacheII_image_08 = NamedChild<QLabel>(this, "apacheII_image_08");
  apacheII_label_10 = NamedChild<QLabel>(this, "apacheII_label_10");
  apacheII_cmb_08 = list(7);
  apacheII_panel_17 = pointsPanel(7);

  apacheII_panel_18 = NamedChild<QFrame>(this, "apacheII_panel_18");
  apacheII_image_09 = NamedChild<QLabel>(this, "apacheII_image_09");
  apacheII_label_11 = NamedChild<QLabel>(this, "apacheII_label_11");
  apacheII_cmb_09 = list(8);
  apacheII_panel_19 = pointsPanel(8);

  apacheII_panel_20 = NamedChild<QFrame>(this, "apacheII_panel_20");
  apacheII_image_10 = NamedChild<QLabel>(this, "apacheII_image_10");
  apacheII_label_12 = NamedChild<QLabel>(this, "apacheII_label_12");
  apacheII_cmb_10 = list(9);
  apacheII_panel_21 = pointsPanel(9);

  apacheII_panel_22 = NamedChild<QFrame>(this, "apacheII_panel_22");
  apacheII_image_11 = NamedChild<QLabel>(this, "apacheII_image_11");
  apacheII_label_13 = NamedChild<QLabel>(this, "apacheII_label_13");
  apacheII_cmb_11 = list(10);
  apacheII_panel_23 = pointsPanel(10);

  apacheII_panel_24 = NamedChild<QFrame>(this, "apacheII_panel_24");
  apacheII_image_12 = NamedChild<QLabel>(this, "apacheII_image_12");
  apacheII_label_14 = NamedChild<QLabel>(this, "apacheII_label_14");
  // qobject_cast yields null if the base made a plain list for this row, so rows 12 to 14 depend
  // on their group names in the spec. The last of them, apacheII_cmb_14, is also used for the tab
  // order below.
  apacheII_cmb_12 = qobject_cast<GroupedComboBox*>(list(11));
  apacheII_panel_25 = pointsPanel(11);

  apacheII_panel_26 = NamedChild<QFrame>(this, "apacheII_panel_26");
  apacheII_image_13 = NamedChild<QLabel>(this, "apacheII_image_13");
  apacheII_label_15 = NamedChild<QLabel>(this, "apacheII_label_15");
  apacheII_cmb_13 = qobject_cast<GroupedComboBox*>(list(12));
  apacheII_panel_27 = pointsPanel(12);

  apacheII_panel_28 = NamedChild<QFrame>(this, "apacheII_panel_28");
  apacheII_image_14 = NamedChild<QLabel>(this, "apacheII_image_14");
  apacheII_label_16 = NamedChild<QLabel>(this, "apacheII_label_16");
  apacheII_cmb_14 = qobject_cast<GroupedComboBox*>(list(13));
  apacheII_panel_29 = pointsPanel(13);

  apacheII_panel_31 = NamedChild<QFrame>(this, "apacheII_panel_31");
  apacheII_image_16 = NamedChild<QLabel>(this, "apacheII_image_16");
  apacheII_label_res1 = resultLabel(0);
  apacheII_label_res2 = resultLabel(1);
  apacheII_label_res3 = resultLabel(2);
  apacheII_btn_clear = clearButton();
  apacheII_btn_rules = rulesButton();
  apacheII_btn_close = closeButton();

  // The correction box takes the free cell under input 14 and follows it in
  // the tab order.
  apacheII_panel_30 = buildCorrectionCell();
  // Row and column count from 0. Fourteen inputs in columns of five fill 5, 5 and 4 cells, which
  // leaves row 4 of column 2. An added or removed input would move the free cell, and this
  // position with it.
  rowGrid()->addWidget(apacheII_panel_30, 4, 2);
  setTabOrder(apacheII_cmb_14, apacheII_cmb_15);

  // Events sent while the base classes are being constructed do not reach this class's event(), so
  // the parent passed to the constructor has to be picked up here.
  watchStack();
}

// Builds the correction cell outside the spec, since it holds a text box and not a scored list. It
// sets the icon, caption and box members itself and returns the panel for the caller to place. The
// box is not among the spec's lists, so the scoring and record code read its text separately.
QFrame* ApachePage::buildCorrectionCell() {
  auto* panel = new tarvolin::RowPanel(this);
  panel->setObjectName(QStringLiteral("apacheII_panel_30"));

  apacheII_image_15 = MakePicture(panel, "apacheII_image_15", QStringLiteral("scales_weight"), 32);

  apacheII_label_17 =
      new tarvolin::CaptionLabel(QStringLiteral("Корректировка\n(значение коэффициента)"), panel);
  apacheII_label_17->setObjectName(QStringLiteral("apacheII_label_17"));

  apacheII_cmb_15 = new ButtonEdit(panel);
  apacheII_cmb_15->setObjectName(QStringLiteral("apacheII_cmb_15"));
  apacheII_cmb_15->setProperty("correctionEdit", true);
  apacheII_cmb_15->setButtonIcon(SharedIcon(QStringLiteral("analysis")));
  apacheII_cmb_15->setTypedMaxLength(kTypedCorrectionLength);
  // The starting value is the same "0" that the Clear handler restores. No recompute follows,
  // because setupApachePage() connects the box after the page is constructed.
  apacheII_cmb_15->setText(QStringLiteral("0"));
  apacheII_cmb_15->setMinimumHeight(24);
  apacheII_label_17->setBuddy(apacheII_cmb_15);

  auto* l = new QGridLayout(panel);
  l->setContentsMargins(3, 3, 3, 3);
  l->setHorizontalSpacing(3);
  l->setVerticalSpacing(2);
  // Like the other cells: the caption over the box, the icon beside both.
  l->addWidget(apacheII_image_15, 0, 0, 2, 1, Qt::AlignTop);
  l->addWidget(apacheII_label_17, 0, 1);
  l->addWidget(apacheII_cmb_15, 1, 1);
  l->setColumnStretch(1, 1);
  return panel;
}

// Takes the result texts as the page shows them instead of scoring again, and passes the
// correction as the raw text of the box.
AssessmentRecord ApachePage::record(RecordTime time) const {
  return ApacheRecord(title(), indices(), apacheII_cmb_15->text().toStdString(), shownTexts(),
                      time);
}

// When ParentChange arrives, parentWidget() already returns the new parent, so the page can switch
// to the new stack here. The event is passed on to the base in every case.
bool ApachePage::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange) watchStack();
  return ScalePage::event(event);
}

// Follows the stack that currently holds the page. The old connection is dropped first, so a
// repeated call for the same stack does not leave the slot connected twice.
void ApachePage::watchStack() {
  if (stack_) disconnect(stack_, &QStackedWidget::currentChanged, this, nullptr);
  // Null when the page has no parent or its parent is not a QStackedWidget; the page then watches
  // nothing.
  stack_ = qobject_cast<QStackedWidget*>(parentWidget());
  if (stack_)
    connect(stack_, &QStackedWidget::currentChanged, this, &ApachePage::keepFocusOffInputs);
}

// Runs on each page switch of the stack, including switches to other pages, which the first check
// ignores. An emptied stack reports index -1, for which widget() returns null, so that case ends
// there too.
void ApachePage::keepFocusOffInputs(int index) {
  // The stack hands the focus of a page it hides to the first input of the
  // page it shows; this page leaves its inputs unfocused when it opens.
  if (!stack_ || stack_->widget(index) != this) return;
  // The page itself takes the focus from its input. Focus held outside this page is left alone,
  // and isAncestorOf() is false when no widget has it.
  if (isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
}

// Returns null for a widget of another class. The handlers below use the result directly, so
// setupApachePage() must have filled pages_apacheII before they run.
ApachePage* ApachePageOf(QWidget* page) { return qobject_cast<ApachePage*>(page); }

}  // namespace tarvolin

// Creates the page as a child of pages, which therefore owns it, and connects its signals. The
// Close button uses gsc_btn_closeClick, a handler that does not belong to this page alone, so
// changes to it affect this page as well.
void Tfrm_main::setupApachePage() {
  auto* page = new tarvolin::ApachePage(pages);
  pages_apacheII = page;
  connect(page, &tarvolin::ScalePage::changed, this, &Tfrm_main::apacheII_cmb_01Change);
  // textChanged, unlike textEdited, is also emitted when code calls setText(), so a coefficient
  // set by the program updates the score just as typing does.
  connect(page->apacheII_cmb_15, &QLineEdit::textChanged, this, &Tfrm_main::apacheII_cmb_01Change);
  connect(page->apacheII_cmb_15, &tarvolin::ButtonEdit::buttonClicked, this,
          &Tfrm_main::apacheII_cmb_15ButtonClick);
  connect(page->apacheII_btn_clear, &QToolButton::clicked, this,
          &Tfrm_main::apacheII_btn_clearClick);
  connect(page->apacheII_btn_rules, &QToolButton::clicked, this,
          &Tfrm_main::apacheII_btn_rulesClick);
  connect(page->apacheII_btn_close, &QToolButton::clicked, this, &Tfrm_main::gsc_btn_closeClick);
  onShow_[tarvolin::kPageIndex] = [this] { pages_apacheIIShow(); };
}

// Single path from inputs to shown results. It runs on every keystroke in the correction box, so
// ScoreApache() also receives half-typed and empty text.
void Tfrm_main::RecomputeApache() {
  tarvolin::ApachePage* page = tarvolin::ApachePageOf(pages_apacheII);
  const std::vector<int> indices = page->indices();
  // This is the ScalePage overload that takes a score and writes it to the page, not
  // QWidget::show().
  page->show(tarvolin::ScoreApache(indices, page->apacheII_cmb_15->text().toStdString()));
}

// Serves the whole page despite its name: the lists' changed signal and the correction box both
// lead here.
void Tfrm_main::apacheII_cmb_01Change() { RecomputeApache(); }

void Tfrm_main::apacheII_btn_clearClick() {
  tarvolin::ApachePage* page = tarvolin::ApachePageOf(pages_apacheII);
  page->resetLists();
  // The box's own change event may recompute here; the recompute below
  // brings the page up to date in any case.
  page->apacheII_cmb_15->setText(QStringLiteral("0"));
  // setText() emits nothing if the box already held "0", so the scoring cannot be left to its
  // signal.
  RecomputeApache();
}

void Tfrm_main::apacheII_cmb_15ButtonClick() {
  // Modeless: the page stays usable while the dialog is open.
  frm_apacheII_correct->show();
  // If the dialog is already open behind another window, show() changes nothing; these two calls
  // bring it to the front and give it the keyboard.
  frm_apacheII_correct->raise();
  frm_apacheII_correct->activateWindow();
}

// Opening the page discards the answers and the correction left from the previous visit.
void Tfrm_main::pages_apacheIIShow() { apacheII_btn_clearClick(); }
