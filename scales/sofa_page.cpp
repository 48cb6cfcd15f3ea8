/*
 * Builds a scoring page from a description and wires it to the main window. sofaSpec() names the
 * widgets, pictures and texts, the ScalePage base receives it, and the SofaPage constructor then
 * looks the widgets up, lays out the organ rows and moves the total. At run time a list change
 * reaches RecomputeSofa(), which passes the list indices to ScoreSofa() and shows the outcome on
 * the page. Clearing and entering the page go through the same recompute. setupSofaPage() has to
 * run before the handlers, since they cast pages_sofa to SofaPage.
 */
#include "sofa_page.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>

#include "organ_page_parts.h"
#include "sofa.h"
#include "unit_main.h"

namespace tarvolin {
namespace {

// The object names are the link to the constructor below, which looks widgets up by the same
// strings, so a rename has to be made in both places. The order of the rows fixes the numbers
// passed to list() and pointsPanel().
ScalePageSpec sofaSpec() {
  ScalePageSpec s;
  s.page = "pages_sofa";
  s.headerPanel = "sofa_panel_01";
  s.abbrLabel = "sofa_label_01";
  s.descLabel = "sofa_label_02";
  s.abbreviation = "SOFA";
  s.line1 = "Sepsis-related Organ Failure Assessments Score";
  s.line2 = "Шкала оценки органной недостаточности, связанной с сепсисом";
  s.lists = SofaLists();
  s.rows = {
      {"sofa_panel_02", "sofa_image_01", "oxygen", "sofa_label_03", "sofa_cmb_01", "sofa_panel_03",
       "monitor"},
      {"sofa_panel_04", "sofa_image_02", "heart", "sofa_label_04", "sofa_cmb_02", "sofa_panel_05",
       "monitor"},
      {"sofa_panel_06", "sofa_image_03", "kidneys", "sofa_label_05", "sofa_cmb_03",
       "sofa_panel_07"},
      {"sofa_panel_08", "sofa_image_04", "blood_drop", "sofa_label_06", "sofa_cmb_04",
       "sofa_panel_09"},
      {"sofa_panel_10", "sofa_image_05", "lab_tubes", "sofa_label_07", "sofa_cmb_05",
       "sofa_panel_11"},
      {"sofa_panel_12", "sofa_image_06", "head", "sofa_label_08", "sofa_cmb_06", "sofa_panel_13",
       "monitor"},
  };
  // Only the first, second and sixth rows have a monitor picture. These indices must agree with
  // the OrganRow table in the constructor, where rows 2, 3 and 4 carry a null pointer instead.
  s.rows[0].monitor = "sofa_image_07";
  s.rows[1].monitor = "sofa_image_08";
  s.rows[5].monitor = "sofa_image_09";
  s.columns = 2;
  s.resultPanel = "sofa_panel_14";
  s.resultIcon = "sofa_image_10";
  s.results = {{"sofa_label_res", "Оценка по SOFA: нет данных", nullptr}};
  s.resultColumns = {0};
  s.btnClear = "sofa_btn_clear";
  s.btnRules = "sofa_btn_rules";
  s.btnClose = "sofa_btn_close";
  return s;
}

}  // namespace

// The base constructor finishes before this body runs, and the lookups depend on the widgets it
// made from the spec. No widget is created here: the members are shortcuts, and the layout steps
// at the end need them filled in.
SofaPage::SofaPage(QWidget* parent) : ScalePage(sofaSpec(), parent) {
  sofa_panel_01 = NamedChild<QFrame>(this, "sofa_panel_01");
  sofa_label_01 = NamedChild<QLabel>(this, "sofa_label_01");
  sofa_label_02 = NamedChild<QLabel>(this, "sofa_label_02");

  sofa_panel_02 = NamedChild<QFrame>(this, "sofa_panel_02");
  sofa_image_01 = NamedChild<QLabel>(this, "sofa_image_01");
  sofa_image_07 = NamedChild<QLabel>(this, "sofa_image_07");
  sofa_label_03 = NamedChild<QLabel>(this, "sofa_label_03");
  // Lists and points panels are fetched by row number counted from 0, so the number is one less
  // than the one in the list's name.
  sofa_cmb_01 = list(0);
  sofa_panel_03 = pointsPanel(0);

  sofa_panel_04 = NamedChild<QFrame>(this, "sofa_panel_04");
  sofa_image_02 = NamedChild<QLabel>(this, "sofa_image_02");
  sofa_image_08 = NamedChild<QLabel>(this, "sofa_image_08");
  sofa_label_04 = NamedChild<QLabel>(this, "sofa_label_04");
  sofa_cmb_02 = list(1);
  sofa_panel_05 = pointsPanel(1);

  sofa_panel_06 = NamedChild<QFrame>(this, "sofa_panel_06");
  sofa_image_03 = NamedChild<QLabel>(this, "sofa_image_03");
  sofa_label_05 = NamedChild<QLabel>(this, "sofa_label_05");
  sofa_cmb_03 = list(2);
  sofa_panel_07 = pointsPanel(2);

  sofa_panel_08 = NamedChild<QFrame>(this, "sofa_panel_08");
  sofa_image_04 = NamedChild<QLabel>(this, "sofa_image_04");
  sofa_label_06 = NamedChild<QLabel>(this, "sofa_label_06");
  sofa_cmb_04 = list(3);
  sofa_panel_09 = pointsPanel(3);

  sofa_panel_10 = NamedChild<QFrame>(this, "sofa_panel_10");
  sofa_image_05 = NamedChild<QLabel>(this, "sofa_image_05");
  sofa_label_07 = NamedChild<QLabel>(this, "sofa_label_07");
  sofa_cmb_05 = list(4);
  sofa_panel_11 = pointsPanel(4);

  sofa_panel_12 = NamedChild<QFrame>(this, "sofa_panel_12");
  sofa_image_06 = NamedChild<QLabel>(this, "sofa_image_06");
  sofa_image_09 = NamedChild<QLabel>(this, "sofa_image_09");
  sofa_label_08 = NamedChild<QLabel>(this, "sofa_label_08");
  sofa_cmb_06 = list(5);
  sofa_panel_13 = pointsPanel(5);

  sofa_panel_14 = NamedChild<QFrame>(this, "sofa_panel_14");
  sofa_image_10 = NamedChild<QLabel>(this, "sofa_image_10");
  sofa_label_res = resultLabel(0);
  sofa_btn_clear = clearButton();
  sofa_btn_rules = rulesButton();
  sofa_btn_close = closeButton();

  // Same order as the spec rows, because the loop below derives the column from the position.
  const OrganRow rows[] = {
      {sofa_panel_02, sofa_image_01, sofa_image_07, sofa_label_03, sofa_cmb_01, sofa_panel_03},
      {sofa_panel_04, sofa_image_02, sofa_image_08, sofa_label_04, sofa_cmb_02, sofa_panel_05},
      {sofa_panel_06, sofa_image_03, nullptr, sofa_label_05, sofa_cmb_03, sofa_panel_07},
      {sofa_panel_08, sofa_image_04, nullptr, sofa_label_06, sofa_cmb_04, sofa_panel_09},
      {sofa_panel_10, sofa_image_05, nullptr, sofa_label_07, sofa_cmb_05, sofa_panel_11},
      {sofa_panel_12, sofa_image_06, sofa_image_09, sofa_label_08, sofa_cmb_06, sofa_panel_13},
  };
  int need[2] = {0, 0};
  // Integer division sends rows 0 to 2 to need[0] and rows 3 to 5 to need[1]; row 4 gives 4 / 3 =
  // 1. Each entry ends as the largest value returned for its column, so ShareOrganColumns() has to
  // wait until the loop is done.
  for (int i = 0; i < 6; ++i) need[i / 3] = std::max(need[i / 3], LayOutOrganRow(rows[i]));
  ShareOrganColumns(rowGrid(), need[0], need[1]);

  // The total stands under the left column.
  layout()->removeWidget(sofa_panel_14);
  // Three organ rows per column leave grid row 3 as the next one below them. The panel leaves the
  // outer layout first, because a widget should be managed by one layout at a time.
  rowGrid()->addWidget(sofa_panel_14, 3, 0);
}

}  // namespace tarvolin

namespace {

// pages_sofa is declared as a plain page on the main window; it always holds
// the SofaPage made in setupSofaPage.
tarvolin::SofaPage* sofaPage(QWidget* page) { return static_cast<tarvolin::SofaPage*>(page); }

}  // namespace

void Tfrm_main::setupSofaPage() {
  auto* page = new tarvolin::SofaPage(pages);
  pages_sofa = page;
  connect(page, &tarvolin::ScalePage::changed, this, &Tfrm_main::sofa_cmb_01Change);
  connect(page->sofa_btn_clear, &QToolButton::clicked, this, &Tfrm_main::sofa_btn_clearClick);
  connect(page->sofa_btn_rules, &QToolButton::clicked, this, &Tfrm_main::sofa_btn_rulesClick);
  connect(page->sofa_btn_close, &QToolButton::clicked, this, &Tfrm_main::gsc_btn_closeClick);
  // Slot 2 is this page's hook in onShow_; storing another callback under the same index would
  // replace it.
  onShow_[2] = [this] { pages_sofaShow(); };
}

// The score is worked out afresh from the current list indices, so no partial sum is kept between
// changes. The show() called here takes the score and is not QWidget::show().
void Tfrm_main::RecomputeSofa() {
  tarvolin::SofaPage* page = sofaPage(pages_sofa);
  page->show(tarvolin::ScoreSofa(page->indices()));
}

void Tfrm_main::sofa_cmb_01Change() { RecomputeSofa(); }

// The explicit recompute makes the result match the reset lists whether or not resetting them
// emits changed.
void Tfrm_main::sofa_btn_clearClick() {
  sofaPage(pages_sofa)->resetLists();
  RecomputeSofa();
}

// Entering the page discards earlier choices, because it goes through the clear handler before the
// first list gets the keyboard.
void Tfrm_main::pages_sofaShow() {
  sofa_btn_clearClick();
  sofaPage(pages_sofa)->sofa_cmb_01->setFocus();
}
