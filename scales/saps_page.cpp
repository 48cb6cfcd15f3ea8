/*
 * Describes the SAPS II page as data for ScalePage and ties the built page to the main window.
 * sapsSpec() supplies names, pictures and list tables, the base constructor builds the widgets
 * from them, and the SapsPage constructor collects pointers to the result. After that a changed
 * list leads to RecomputeSaps, which turns the selected indices into a score and writes it back to
 * the page. The handlers reach the page through pages_saps, so setupSapsPage has to run before
 * them.
 */
#include "saps_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

#include "page_parts.h"
#include "saps.h"
#include "unit_main.h"

namespace tarvolin {
namespace {

// The object names given here are repeated as strings in the SapsPage constructor, so a rename has
// to be made in both places. A row's seventh entry is the monitor's picture; the monitor's own
// object name stays null, which leaves that picture unnamed.
ScalePageSpec sapsSpec() {
  ScalePageSpec s;
  s.page = "pages_saps";
  s.headerPanel = "saps_panel_01";
  s.abbrLabel = "saps_label_01";
  s.descLabel = "saps_label_02";
  s.abbreviation = "SAPS II";
  s.line1 = "New Simplified Acute Physiological Score";
  s.line2 = "Новая упрощенная шкала оценки острых функциональных изменений";
  // ScalePage keeps this span for its records without copying the tables, so they have to live as
  // long as the page. Row i below is paired with list i, so both must keep the same order.
  s.lists = SapsLists();
  // The respiration and coma-scale rows carry a monitor before their list.
  s.rows = {
      {"saps_panel_02", "saps_image_01", "building", "saps_label_03", "saps_cmb_01",
       "saps_panel_03"},
      {"saps_panel_04", "saps_image_02", "bandaged", "saps_label_04", "saps_cmb_02",
       "saps_panel_05"},
      {"saps_panel_06", "saps_image_03", "human", "saps_label_05", "saps_cmb_03", "saps_panel_07"},
      {"saps_panel_08", "saps_image_04", "thermometer", "saps_label_06", "saps_cmb_04",
       "saps_panel_09"},
      {"saps_panel_10", "saps_image_05", "flasks", "saps_label_07", "saps_cmb_05", "saps_panel_11"},
      {"saps_panel_12", "saps_image_06", "oxygen", "saps_label_08", "saps_cmb_06", "saps_panel_13",
       "monitor"},
      {"saps_panel_14", "saps_image_07", "heart", "saps_label_09", "saps_cmb_07", "saps_panel_15"},
      {"saps_panel_16", "saps_image_08", "heart", "saps_label_10", "saps_cmb_08", "saps_panel_17"},
      {"saps_panel_18", "saps_image_09", "head", "saps_label_11", "saps_cmb_09", "saps_panel_19",
       "monitor"},
      {"saps_panel_20", "saps_image_10", "flasks", "saps_label_12", "saps_cmb_10", "saps_panel_21"},
      {"saps_panel_22", "saps_image_11", "kidneys", "saps_label_13", "saps_cmb_11",
       "saps_panel_23"},
      {"saps_panel_24", "saps_image_12", "kidneys", "saps_label_14", "saps_cmb_12",
       "saps_panel_25"},
      {"saps_panel_26", "saps_image_13", "blood_drop", "saps_label_15", "saps_cmb_13",
       "saps_panel_27"},
      {"saps_panel_28", "saps_image_14", "lab_tubes", "saps_label_16", "saps_cmb_14",
       "saps_panel_29"},
      {"saps_panel_30", "saps_image_15", "flasks", "saps_label_17", "saps_cmb_15", "saps_panel_31"},
  };
  // Fifteen lists give (15 + 2) / 3 = 5 per column: rows 1 to 5, 6 to 10 and 11 to 15.
  s.columns = 3;
  s.resultPanel = "saps_panel_32";
  s.resultIcon = "saps_image_16";
  // The first result names no picture because ScalePage puts the bar chart beside it.
  s.results = {
      {"saps_label_res1", "Оценка по SAPS II: нет данных", nullptr},
      {"saps_label_res2", "Риск смерти: нет данных", "hospital_bed"},
  };
  // One result per column keeps both in row 0, so the chart needs no row span: grid columns 0 and
  // 1 hold the chart and the score, 2 and 3 the bed and the risk.
  s.resultColumns = {0, 1};
  s.btnClear = "saps_btn_clear";
  s.btnRules = "saps_btn_rules";
  s.btnClose = "saps_btn_close";
  return s;
}

}  // namespace

// The base constructor has built the widgets before this body runs, so the lookups can find them.
// The members are only shortcuts: the widgets belong to Qt's parent tree and go away with the
// page.
SapsPage::SapsPage(QWidget* parent) : ScalePage(sapsSpec(), parent) {
  saps_panel_01 = NamedChild<QFrame>(this, "saps_panel_01");
  saps_label_01 = NamedChild<QLabel>(this, "saps_label_01");
  saps_label_02 = NamedChild<QLabel>(this, "saps_label_02");
  saps_panel_02 = NamedChild<QFrame>(this, "saps_panel_02");
  saps_image_01 = NamedChild<QLabel>(this, "saps_image_01");
  saps_label_03 = NamedChild<QLabel>(this, "saps_label_03");
  // Lists and points panels are taken by position from 0, so saps_cmb_01 is list(0) and
  // saps_cmb_15 is list(14). The accessors use at(), so a table with fewer than fifteen lists ends
  // the construction with std::out_of_range.
  saps_cmb_01 = list(0);
  saps_panel_03 = pointsPanel(0);
  saps_panel_04 = NamedChild<QFrame>(this, "saps_panel_04");
  saps_image_02 = NamedChild<QLabel>(this, "saps_image_02");
  saps_label_04 = NamedChild<QLabel>(this, "saps_label_04");
  saps_cmb_02 = list(1);
  saps_panel_05 = pointsPanel(1);
  saps_panel_06 = NamedChild<QFrame>(this, "saps_panel_06");
  saps_image_03 = NamedChild<QLabel>(this, "saps_image_03");
  saps_label_05 = NamedChild<QLabel>(this, "saps_label_05");
  saps_cmb_03 = list(2);
  saps_panel_07 = pointsPanel(2);
  saps_panel_08 = NamedChild<QFrame>(this, "saps_panel_08");
  saps_image_04 = NamedChild<QLabel>(this, "saps_image_04");
  saps_label_06 = NamedChild<QLabel>(this, "saps_label_06");
  saps_cmb_04 = list(3);
  saps_panel_09 = pointsPanel(3);
  saps_panel_10 = NamedChild<QFrame>(this, "saps_panel_10");
  saps_image_05 = NamedChild<QLabel>(this, "saps_image_05");
  saps_label_07 = NamedChild<QLabel>(this, "saps_label_07");
  saps_cmb_05 = list(4);
  saps_panel_11 = pointsPanel(4);
  saps_panel_12 = NamedChild<QFrame>(this, "saps_panel_12");
  saps_image_06 = NamedChild<QLabel>(this, "saps_image_06");
  saps_label_08 = NamedChild<QLabel>(this, "saps_label_08");
  saps_cmb_06 = list(5);
  saps_panel_13 = pointsPanel(5);
  saps_panel_14 = NamedChild<QFrame>(this, "saps_panel_14");
  saps_image_07 = NamedChild<QLabel>(this, "saps_image_07");
  saps_label_09 = NamedChild<QLabel>(this, "saps_label_09");
  saps_cmb_07 = list(6);
  saps_panel_15 = pointsPanel(6);
  saps_panel_16 = NamedChild<QFrame>(this, "saps_panel_16");
  saps_image_08 = NamedChild<QLabel>(this, "saps_image_08");
  saps_label_10 = NamedChild<QLabel>(this, "saps_label_10");
  saps_cmb_08 = list(7);
  saps_panel_17 = pointsPanel(7);
  saps_panel_18 = NamedChild<QFrame>(this, "saps_panel_18");
  saps_image_09 = NamedChild<QLabel>(this, "saps_image_09");
  saps_label_11 = NamedChild<QLabel>(this, "saps_label_11");
  saps_cmb_09 = list(8);
  saps_panel_19 = pointsPanel(8);
  saps_panel_20 = NamedChild<QFrame>(this, "saps_panel_20");
  saps_image_10 = NamedChild<QLabel>(this, "saps_image_10");
  saps_label_12 = NamedChild<QLabel>(this, "saps_label_12");
  saps_cmb_10 = list(9);
  saps_panel_21 = pointsPanel(9);
  saps_panel_22 = NamedChild<QFrame>(this, "saps_panel_22");
  saps_image_11 = NamedChild<QLabel>(this, "saps_image_11");
  saps_label_13 = NamedChild<QLabel>(this, "saps_label_13");
  saps_cmb_11 = list(10);
  saps_panel_23 = pointsPanel(10);
  saps_panel_24 = NamedChild<QFrame>(this, "saps_panel_24");
  saps_image_12 = NamedChild<QLabel>(this, "saps_image_12");
  saps_label_14 = NamedChild<QLabel>(this, "saps_label_14");
  saps_cmb_12 = list(11);
  saps_panel_25 = pointsPanel(11);
  saps_panel_26 = NamedChild<QFrame>(this, "saps_panel_26");
  saps_image_13 = NamedChild<QLabel>(this, "saps_image_13");
  saps_label_15 = NamedChild<QLabel>(this, "saps_label_15");
  saps_cmb_13 = list(12);
  saps_panel_27 = pointsPanel(12);
  saps_panel_28 = NamedChild<QFrame>(this, "saps_panel_28");
  saps_image_14 = NamedChild<QLabel>(this, "saps_image_14");
  saps_label_16 = NamedChild<QLabel>(this, "saps_label_16");
  saps_cmb_14 = list(13);
  saps_panel_29 = pointsPanel(13);
  saps_panel_30 = NamedChild<QFrame>(this, "saps_panel_30");
  saps_image_15 = NamedChild<QLabel>(this, "saps_image_15");
  saps_label_17 = NamedChild<QLabel>(this, "saps_label_17");
  saps_cmb_15 = list(14);
  saps_panel_31 = pointsPanel(14);
  saps_panel_32 = NamedChild<QFrame>(this, "saps_panel_32");
  saps_image_16 = NamedChild<QLabel>(this, "saps_image_16");
  saps_label_res1 = resultLabel(0);
  saps_label_res2 = resultLabel(1);
  saps_btn_clear = clearButton();
  // Not null, because sapsSpec() sets btnRules; without that name there would be no button for
  // setupSapsPage to connect.
  saps_btn_rules = rulesButton();
  saps_btn_close = closeButton();
}

}  // namespace tarvolin

namespace {

// The page pointer of the main window is declared as a plain widget.
tarvolin::SapsPage* sapsPage(QWidget* page) { return static_cast<tarvolin::SapsPage*>(page); }

}  // namespace

void Tfrm_main::setupSapsPage() {
  auto* page = new tarvolin::SapsPage(pages);
  // Must hold a SapsPage: sapsPage() casts it back with static_cast, which checks nothing at run
  // time.
  pages_saps = page;
  // One handler serves all the lists, because the page merges their index changes into changed().
  // The signal does not say which list moved, so the whole page is scored again.
  connect(page, &tarvolin::ScalePage::changed, this, &Tfrm_main::saps_cmb_01Change);
  connect(page->saps_btn_clear, &QToolButton::clicked, this, &Tfrm_main::saps_btn_clearClick);
  connect(page->saps_btn_rules, &QToolButton::clicked, this, &Tfrm_main::saps_btn_rulesClick);
  connect(page->saps_btn_close, &QToolButton::clicked, this, &Tfrm_main::gsc_btn_closeClick);
  // Index 4 is this page's entry; another setup that assigns the same index would replace the
  // callback.
  onShow_[4] = [this] { pages_sapsShow(); };
}

// Takes the indices in list order, has ScoreSaps turn them into texts and passes these straight to
// show(). Nothing is kept between calls, so it can be repeated at will.
void Tfrm_main::RecomputeSaps() {
  tarvolin::SapsPage* page = sapsPage(pages_saps);
  page->show(tarvolin::ScoreSaps(page->indices()));
}

void Tfrm_main::saps_cmb_01Change() { RecomputeSaps(); }

// resetLists() blocks the lists' signals, so changed() does not fire and the score has to be
// recomputed here. Without that call the old points would stay beside the reset lists; with it the
// page is scored once, not once per list.
void Tfrm_main::saps_btn_clearClick() {
  sapsPage(pages_saps)->resetLists();
  RecomputeSaps();
}

// Each run discards the earlier answers and starts from item 0 in every list, then puts the focus
// on the first list so that keyboard entry begins there.
void Tfrm_main::pages_sapsShow() {
  saps_btn_clearClick();
  sapsPage(pages_saps)->saps_cmb_01->setFocus();
}
