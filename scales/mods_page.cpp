/*
 * Builds the MODS II page and connects it to the main window. ScalePage first makes the widgets
 * from the spec; the ModsPage constructor then collects them, aligns the organ rows and splits the
 * result area into a total panel and an outcome panel. The layout steps need that order, since
 * they move widgets the base has already placed. At run time a change, a clear or an opening of
 * the page ends in RecomputeMods, which scores the current indices and passes the result to the
 * page.
 */
#include "mods_page.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>

#include "mods.h"
#include "organ_page_parts.h"
#include "skin_kinds.h"
#include "unit_main.h"

namespace tarvolin {
namespace {

ScalePageSpec modsSpec() {
  ScalePageSpec s;
  s.page = "pages_mods";
  s.headerPanel = "mods_panel_01";
  s.abbrLabel = "mods_label_01";
  s.descLabel = "mods_label_02";
  s.abbreviation = "MODS II";
  s.line1 = "Multiple Organ Dysfunction Score";
  s.line2 = "Оценка множественной органной дисфункции";
  s.lists = ModsLists();
  // Row order is list order, and the layout below counts on it: rows 0 to 2 form the left column,
  // 3 to 5 the right one. The row panels have the odd numbers and the points panels the even ones
  // before them, so row 2 has mods_panel_07 and mods_panel_06.
  s.rows = {
      {"mods_panel_03", "mods_image_01", "oxygen", "mods_label_03", "mods_cmb_01", "mods_panel_02",
       "monitor"},
      {"mods_panel_05", "mods_image_02", "heart", "mods_label_04", "mods_cmb_02", "mods_panel_04",
       "monitor"},
      {"mods_panel_07", "mods_image_03", "kidneys", "mods_label_05", "mods_cmb_03",
       "mods_panel_06"},
      {"mods_panel_09", "mods_image_04", "blood_drop", "mods_label_06", "mods_cmb_04",
       "mods_panel_08"},
      {"mods_panel_11", "mods_image_05", "lab_tubes", "mods_label_07", "mods_cmb_05",
       "mods_panel_10"},
      {"mods_panel_13", "mods_image_06", "head", "mods_label_08", "mods_cmb_06", "mods_panel_12",
       "monitor"},
  };
  // Names the second picture of the three rows that carry "monitor" above. The constructor fetches
  // these names, so moving such a row means changing the index here as well.
  s.rows[0].monitor = "mods_image_07";
  s.rows[1].monitor = "mods_image_08";
  s.rows[5].monitor = "mods_image_09";
  s.columns = 2;
  s.resultPanel = "mods_panel_14";
  s.resultIcon = "mods_image_10";
  // The order of the results is the order of resultLabel(0) to resultLabel(3) and has to match the
  // texts ScoreMods returns.
  s.results = {
      {"mods_label_res1", "Оценка по MODS II: нет данных", nullptr},
      {"mods_label_res2", "ОРИТ смертность: нет данных", "hospital_bed", "mods_image_11"},
      {"mods_label_res3", "Госпитальная смертность: нет данных", "hospital_bed", "mods_image_12"},
      {"mods_label_res4", "ОРИТ длительность нахождения: нет данных", "building", "mods_image_13"},
  };
  // One column number per result: the total stands in column 0, the three outcomes in column 1.
  s.resultColumns = {0, 1, 1, 1};
  s.btnClear = "mods_btn_clear";
  s.btnRules = "mods_btn_rules";
  s.btnClose = "mods_btn_close";
  return s;
}

// Moves the outcome labels and their pictures, which ScalePage puts in the
// second column of the one result panel, into a panel of their own under the
// right column of rows.
QFrame* outcomePanel(QWidget* page, QFrame* resultPanel, std::initializer_list<QLabel*> pictures,
                     std::initializer_list<QLabel*> labels) {
  // The page becomes the parent and so owns the panel; the constructor gives it a place in the
  // grid later.
  auto* panel = new tarvolin::LowPanel(page);
  panel->setObjectName(QStringLiteral("mods_panel_15"));
  auto* l = new QGridLayout(panel);
  l->setContentsMargins(6, 4, 6, 4);
  l->setHorizontalSpacing(8);
  l->setVerticalSpacing(2);
  int row = 0;
  auto picture = pictures.begin();
  // Pictures and labels are paired by position. The picture iterator has no end check of its own,
  // so pictures needs at least as many entries as labels.
  for (QLabel* label : labels) {
    // removeWidget takes a widget out of the layout but leaves its parent alone; the setParent
    // calls then move both widgets to the new panel, which owns them from there on.
    resultPanel->layout()->removeWidget(*picture);
    resultPanel->layout()->removeWidget(label);
    (*picture)->setParent(panel);
    label->setParent(panel);
    l->addWidget(*picture, row, 0, Qt::AlignCenter);
    l->addWidget(label, row, 1);
    ++picture;
    ++row;
  }
  // Spare width goes to the text column, so the pictures keep to the width they need.
  l->setColumnStretch(1, 1);
  // The emptied second column no longer shares the width of the total.
  if (auto* rl = qobject_cast<QGridLayout*>(resultPanel->layout())) rl->setColumnStretch(3, 0);
  return panel;
}

}  // namespace

// The members are plain pointers to widgets that the base constructor has made. They stay valid
// when a widget later moves to another panel, because the move changes its parent and not the
// object.
ModsPage::ModsPage(QWidget* parent) : ScalePage(modsSpec(), parent) {
  mods_panel_01 = NamedChild<QFrame>(this, "mods_panel_01");
  mods_label_01 = NamedChild<QLabel>(this, "mods_label_01");
  mods_label_02 = NamedChild<QLabel>(this, "mods_label_02");

  mods_panel_03 = NamedChild<QFrame>(this, "mods_panel_03");
  mods_image_01 = NamedChild<QLabel>(this, "mods_image_01");
  mods_image_07 = NamedChild<QLabel>(this, "mods_image_07");
  mods_label_03 = NamedChild<QLabel>(this, "mods_label_03");
  mods_cmb_01 = list(0);
  mods_panel_02 = pointsPanel(0);

  mods_panel_05 = NamedChild<QFrame>(this, "mods_panel_05");
  mods_image_02 = NamedChild<QLabel>(this, "mods_image_02");
  mods_image_08 = NamedChild<QLabel>(this, "mods_image_08");
  mods_label_04 = NamedChild<QLabel>(this, "mods_label_04");
  mods_cmb_02 = list(1);
  mods_panel_04 = pointsPanel(1);

  mods_panel_07 = NamedChild<QFrame>(this, "mods_panel_07");
  mods_image_03 = NamedChild<QLabel>(this, "mods_image_03");
  mods_label_05 = NamedChild<QLabel>(this, "mods_label_05");
  mods_cmb_03 = list(2);
  mods_panel_06 = pointsPanel(2);

  mods_panel_09 = NamedChild<QFrame>(this, "mods_panel_09");
  mods_image_04 = NamedChild<QLabel>(this, "mods_image_04");
  mods_label_06 = NamedChild<QLabel>(this, "mods_label_06");
  mods_cmb_04 = list(3);
  mods_panel_08 = pointsPanel(3);

  mods_panel_11 = NamedChild<QFrame>(this, "mods_panel_11");
  mods_image_05 = NamedChild<QLabel>(this, "mods_image_05");
  mods_label_07 = NamedChild<QLabel>(this, "mods_label_07");
  mods_cmb_05 = list(4);
  mods_panel_10 = pointsPanel(4);

  mods_panel_13 = NamedChild<QFrame>(this, "mods_panel_13");
  mods_image_06 = NamedChild<QLabel>(this, "mods_image_06");
  mods_image_09 = NamedChild<QLabel>(this, "mods_image_09");
  mods_label_08 = NamedChild<QLabel>(this, "mods_label_08");
  mods_cmb_06 = list(5);
  mods_panel_12 = pointsPanel(5);

  mods_panel_14 = NamedChild<QFrame>(this, "mods_panel_14");
  mods_image_10 = NamedChild<QLabel>(this, "mods_image_10");
  mods_label_res1 = resultLabel(0);
  mods_image_11 = NamedChild<QLabel>(this, "mods_image_11");
  mods_image_12 = NamedChild<QLabel>(this, "mods_image_12");
  mods_image_13 = NamedChild<QLabel>(this, "mods_image_13");
  mods_label_res2 = resultLabel(1);
  mods_label_res3 = resultLabel(2);
  mods_label_res4 = resultLabel(3);
  mods_btn_clear = clearButton();
  mods_btn_rules = rulesButton();
  mods_btn_close = closeButton();

  // Each entry goes row panel, picture, monitor picture, caption, list, points panel. Kidneys,
  // haematology and liver have no monitor picture and pass nullptr.
  const OrganRow rows[] = {
      {mods_panel_03, mods_image_01, mods_image_07, mods_label_03, mods_cmb_01, mods_panel_02},
      {mods_panel_05, mods_image_02, mods_image_08, mods_label_04, mods_cmb_02, mods_panel_04},
      {mods_panel_07, mods_image_03, nullptr, mods_label_05, mods_cmb_03, mods_panel_06},
      {mods_panel_09, mods_image_04, nullptr, mods_label_06, mods_cmb_04, mods_panel_08},
      {mods_panel_11, mods_image_05, nullptr, mods_label_07, mods_cmb_05, mods_panel_10},
      {mods_panel_13, mods_image_06, mods_image_09, mods_label_08, mods_cmb_06, mods_panel_12},
  };
  int need[2] = {0, 0};
  // i / 3 is 0 for rows 0 to 2 and 1 for rows 3 to 5, so need holds the largest value
  // LayOutOrganRow returns in each column. Returns of 120, 150, 130 and 110, 140, 125 would leave
  // 150 and 140. Both maxima have to be known before the columns are shared out.
  for (int i = 0; i < 6; ++i) need[i / 3] = std::max(need[i / 3], LayOutOrganRow(rows[i]));
  ShareOrganColumns(rowGrid(), need[0], need[1]);

  // The total under the left column, its outcomes under the right one.
  mods_panel_15 = outcomePanel(this, mods_panel_14, {mods_image_11, mods_image_12, mods_image_13},
                               {mods_label_res2, mods_label_res3, mods_label_res4});
  // The total panel leaves the page's own layout before it enters the row grid, so two layouts
  // never manage it at once. Six organs in two columns fill grid rows 0 to 2, which makes row 3
  // the one below them.
  layout()->removeWidget(mods_panel_14);
  rowGrid()->addWidget(mods_panel_14, 3, 0);
  rowGrid()->addWidget(mods_panel_15, 3, 1);
}

}  // namespace tarvolin

namespace {

// pages_mods is declared as a plain page on the main window; it always holds
// the ModsPage made in setupModsPage.
tarvolin::ModsPage* modsPage(QWidget* page) { return static_cast<tarvolin::ModsPage*>(page); }

}  // namespace

// Keeps the typed pointer for the connections, since pages_mods is declared as a plain page
// without the button members. It is stored before the signals are connected, so a handler finds it
// set.
void Tfrm_main::setupModsPage() {
  auto* page = new tarvolin::ModsPage(pages);
  pages_mods = page;
  connect(page, &tarvolin::ScalePage::changed, this, &Tfrm_main::mods_cmb_01Change);
  connect(page->mods_btn_clear, &QToolButton::clicked, this, &Tfrm_main::mods_btn_clearClick);
  connect(page->mods_btn_rules, &QToolButton::clicked, this, &Tfrm_main::mods_btn_rulesClick);
  // The close button shares its handler with the GCS page.
  connect(page->mods_btn_close, &QToolButton::clicked, this, &Tfrm_main::gsc_btn_closeClick);
  onShow_[3] = [this] { pages_modsShow(); };
}

// Scores from the page's current indices on each call; no score is kept in the window, so repeated
// calls are harmless.
void Tfrm_main::RecomputeMods() {
  tarvolin::ModsPage* page = modsPage(pages_mods);
  page->show(tarvolin::ScoreMods(page->indices()));
}

void Tfrm_main::mods_cmb_01Change() { RecomputeMods(); }

// The reset comes first because RecomputeMods reads the lists; the other way round the page would
// go on showing the old score.
void Tfrm_main::mods_btn_clearClick() {
  modsPage(pages_mods)->resetLists();
  RecomputeMods();
}

// Uses the clear handler, so a reopened page shows no earlier answers.
void Tfrm_main::pages_modsShow() {
  mods_btn_clearClick();
  modsPage(pages_mods)->mods_cmb_01->setFocus();
}
