/*
 * Describes the fifteen-row NIHSS page to ScalePage and connects it to the main window. The spec
 * names the widgets and pairs each row with a list by position; the NihssPage constructor then
 * takes the finished widgets into its members. The page holds the selections, while the window's
 * handlers do the scoring: RecomputeNihss reads the indices, calls ScoreNihss and gives the result
 * back to the page. Changing a list, clearing and opening the page all end there. setupNihssPage
 * has to run before the handlers, because they cast pages_nihss without a check.
 */
#include "nihss_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

#include "nihss.h"
#include "page_parts.h"
#include "unit_main.h"

namespace tarvolin {
namespace {

// Carries texts and names but creates no widgets; the base constructor receives the filled spec by
// way of the member initializer.
ScalePageSpec nihssSpec() {
  ScalePageSpec s;
  s.page = "pages_nihss";
  s.headerPanel = "nihss_panel_01";
  s.abbrLabel = "nihss_label_01";
  s.descLabel = "nihss_label_02";
  s.abbreviation = "NIHSS";
  s.line1 = "National Institute of Health Stroke Scale";
  s.line2 = "Шкала инсульта Национального Института Здоровья США";
  s.lists = NihssLists();
  // The names follow the row number i, counted from 0: row panel 2i + 2, points panel 2i + 3,
  // picture and list i + 1, caption i + 3. Row 4 thus has nihss_panel_10, nihss_panel_11,
  // nihss_image_05, nihss_cmb_05 and nihss_label_07. Picture keys such as "human" may repeat, but
  // the widget names have to stay unique because the constructor fetches widgets by them.
  s.rows = {
      {"nihss_panel_02", "nihss_image_01", "head", "nihss_label_03", "nihss_cmb_01",
       "nihss_panel_03"},
      {"nihss_panel_04", "nihss_image_02", "speech", "nihss_label_04", "nihss_cmb_02",
       "nihss_panel_05"},
      {"nihss_panel_06", "nihss_image_03", "person", "nihss_label_05", "nihss_cmb_03",
       "nihss_panel_07"},
      {"nihss_panel_08", "nihss_image_04", "gcs_eye", "nihss_label_06", "nihss_cmb_04",
       "nihss_panel_09"},
      {"nihss_panel_10", "nihss_image_05", "gcs_eye", "nihss_label_07", "nihss_cmb_05",
       "nihss_panel_11"},
      {"nihss_panel_12", "nihss_image_06", "person", "nihss_label_08", "nihss_cmb_06",
       "nihss_panel_13"},
      {"nihss_panel_14", "nihss_image_07", "human", "nihss_label_09", "nihss_cmb_07",
       "nihss_panel_15"},
      {"nihss_panel_16", "nihss_image_08", "human", "nihss_label_10", "nihss_cmb_08",
       "nihss_panel_17"},
      {"nihss_panel_18", "nihss_image_09", "human", "nihss_label_11", "nihss_cmb_09",
       "nihss_panel_19"},
      {"nihss_panel_20", "nihss_image_10", "human", "nihss_label_12", "nihss_cmb_10",
       "nihss_panel_21"},
      {"nihss_panel_22", "nihss_image_11", "human", "nihss_label_13", "nihss_cmb_11",
       "nihss_panel_23"},
      {"nihss_panel_24", "nihss_image_12", "human", "nihss_label_14", "nihss_cmb_12",
       "nihss_panel_25"},
      {"nihss_panel_26", "nihss_image_13", "speech", "nihss_label_15", "nihss_cmb_13",
       "nihss_panel_27"},
      {"nihss_panel_28", "nihss_image_14", "speech", "nihss_label_16", "nihss_cmb_14",
       "nihss_panel_29"},
      {"nihss_panel_30", "nihss_image_15", "head", "nihss_label_17", "nihss_cmb_15",
       "nihss_panel_31"},
  };
  // Fifteen rows over three columns make five rows in a column.
  s.columns = 3;
  s.resultPanel = "nihss_panel_32";
  s.resultIcon = "nihss_image_16";
  // There is a single result, so resultLabel(0) is the one valid label index. It has no picture of
  // its own; nullptr stands where the MODS II outcomes name one.
  s.results = {{"nihss_label_res", "Оценка по NIHSS: нет данных", nullptr}};
  s.btnClear = "nihss_btn_clear";
  s.btnRules = "nihss_btn_rules";
  s.btnClose = "nihss_btn_close";
  return s;
}

}  // namespace

// The body relies on the base constructor having built the page from the spec. Names given to
// NamedChild have to repeat those in the spec, while lists and points panels are fetched by row
// index.
NihssPage::NihssPage(QWidget* parent) : ScalePage(nihssSpec(), parent) {
  nihss_panel_01 = NamedChild<QFrame>(this, "nihss_panel_01");
  nihss_label_01 = NamedChild<QLabel>(this, "nihss_label_01");
  nihss_label_02 = NamedChild<QLabel>(this, "nihss_label_02");
  nihss_panel_02 = NamedChild<QFrame>(this, "nihss_panel_02");
  nihss_image_01 = NamedChild<QLabel>(this, "nihss_image_01");
  nihss_label_03 = NamedChild<QLabel>(this, "nihss_label_03");
  // The row index is one less than the number in the list's name: nihss_cmb_01 is list(0) and
  // nihss_cmb_15 is list(14). The points panel takes the same index as its list; a mismatch would
  // show one item's points beside another.
  nihss_cmb_01 = list(0);
  nihss_panel_03 = pointsPanel(0);
  nihss_panel_04 = NamedChild<QFrame>(this, "nihss_panel_04");
  nihss_image_02 = NamedChild<QLabel>(this, "nihss_image_02");
  nihss_label_04 = NamedChild<QLabel>(this, "nihss_label_04");
  nihss_cmb_02 = list(1);
  nihss_panel_05 = pointsPanel(1);
  nihss_panel_06 = NamedChild<QFrame>(this, "nihss_panel_06");
  nihss_image_03 = NamedChild<QLabel>(this, "nihss_image_03");
  nihss_label_05 = NamedChild<QLabel>(this, "nihss_label_05");
  nihss_cmb_03 = list(2);
  nihss_panel_07 = pointsPanel(2);
  nihss_panel_08 = NamedChild<QFrame>(this, "nihss_panel_08");
  nihss_image_04 = NamedChild<QLabel>(this, "nihss_image_04");
  nihss_label_06 = NamedChild<QLabel>(this, "nihss_label_06");
  nihss_cmb_04 = list(3);
  nihss_panel_09 = pointsPanel(3);
  nihss_panel_10 = NamedChild<QFrame>(this, "nihss_panel_10");
  nihss_image_05 = NamedChild<QLabel>(this, "nihss_image_05");
  nihss_label_07 = NamedChild<QLabel>(this, "nihss_label_07");
  nihss_cmb_05 = list(4);
  nihss_panel_11 = pointsPanel(4);
  nihss_panel_12 = NamedChild<QFrame>(this, "nihss_panel_12");
  nihss_image_06 = NamedChild<QLabel>(this, "nihss_image_06");
  nihss_label_08 = NamedChild<QLabel>(this, "nihss_label_08");
  nihss_cmb_06 = list(5);
  nihss_panel_13 = pointsPanel(5);
  nihss_panel_14 = NamedChild<QFrame>(this, "nihss_panel_14");
  nihss_image_07 = NamedChild<QLabel>(this, "nihss_image_07");
  nihss_label_09 = NamedChild<QLabel>(this, "nihss_label_09");
  // Rows 6 to 11 share the "human" picture key, so the index and the caption tell them apart, not
  // the picture.
  nihss_cmb_07 = list(6);
  nihss_panel_15 = pointsPanel(6);
  nihss_panel_16 = NamedChild<QFrame>(this, "nihss_panel_16");
  nihss_image_08 = NamedChild<QLabel>(this, "nihss_image_08");
  nihss_label_10 = NamedChild<QLabel>(this, "nihss_label_10");
  nihss_cmb_08 = list(7);
  nihss_panel_17 = pointsPanel(7);
  nihss_panel_18 = NamedChild<QFrame>(this, "nihss_panel_18");
  nihss_image_09 = NamedChild<QLabel>(this, "nihss_image_09");
  nihss_label_11 = NamedChild<QLabel>(this, "nihss_label_11");
  nihss_cmb_09 = list(8);
  nihss_panel_19 = pointsPanel(8);
  nihss_panel_20 = NamedChild<QFrame>(this, "nihss_panel_20");
  nihss_image_10 = NamedChild<QLabel>(this, "nihss_image_10");
  nihss_label_12 = NamedChild<QLabel>(this, "nihss_label_12");
  nihss_cmb_10 = list(9);
  nihss_panel_21 = pointsPanel(9);
  nihss_panel_22 = NamedChild<QFrame>(this, "nihss_panel_22");
  nihss_image_11 = NamedChild<QLabel>(this, "nihss_image_11");
  nihss_label_13 = NamedChild<QLabel>(this, "nihss_label_13");
  nihss_cmb_11 = list(10);
  nihss_panel_23 = pointsPanel(10);
  nihss_panel_24 = NamedChild<QFrame>(this, "nihss_panel_24");
  nihss_image_12 = NamedChild<QLabel>(this, "nihss_image_12");
  nihss_label_14 = NamedChild<QLabel>(this, "nihss_label_14");
  nihss_cmb_12 = list(11);
  nihss_panel_25 = pointsPanel(11);
  nihss_panel_26 = NamedChild<QFrame>(this, "nihss_panel_26");
  nihss_image_13 = NamedChild<QLabel>(this, "nihss_image_13");
  nihss_label_15 = NamedChild<QLabel>(this, "nihss_label_15");
  nihss_cmb_13 = list(12);
  nihss_panel_27 = pointsPanel(12);
  nihss_panel_28 = NamedChild<QFrame>(this, "nihss_panel_28");
  nihss_image_14 = NamedChild<QLabel>(this, "nihss_image_14");
  nihss_label_16 = NamedChild<QLabel>(this, "nihss_label_16");
  nihss_cmb_14 = list(13);
  nihss_panel_29 = pointsPanel(13);
  nihss_panel_30 = NamedChild<QFrame>(this, "nihss_panel_30");
  nihss_image_15 = NamedChild<QLabel>(this, "nihss_image_15");
  nihss_label_17 = NamedChild<QLabel>(this, "nihss_label_17");
  nihss_cmb_15 = list(14);
  nihss_panel_31 = pointsPanel(14);
  // Panel 32 follows the last points panel, nihss_panel_31, and holds the total instead of a row.
  nihss_panel_32 = NamedChild<QFrame>(this, "nihss_panel_32");
  nihss_image_16 = NamedChild<QLabel>(this, "nihss_image_16");
  nihss_label_res = resultLabel(0);
  // The buttons come from the base class accessors, and setupNihssPage connects them through these
  // members, so they have to be set by the end of the constructor.
  nihss_btn_clear = clearButton();
  nihss_btn_rules = rulesButton();
  nihss_btn_close = closeButton();
}

}  // namespace tarvolin

namespace {

// The page pointer of the main window is declared as a plain widget.
tarvolin::NihssPage* nihssPage(QWidget* page) { return static_cast<tarvolin::NihssPage*>(page); }

}  // namespace

// The page is created as a child of pages, so Qt deletes it together with that parent. The local
// pointer keeps the full type that the button connections need.
void Tfrm_main::setupNihssPage() {
  auto* page = new tarvolin::NihssPage(pages);
  pages_nihss = page;
  // The page's changed signal stands for all the lists, so there is no connection per list.
  connect(page, &tarvolin::ScalePage::changed, this, &Tfrm_main::nihss_cmb_01Change);
  connect(page->nihss_btn_clear, &QToolButton::clicked, this, &Tfrm_main::nihss_btn_clearClick);
  connect(page->nihss_btn_rules, &QToolButton::clicked, this, &Tfrm_main::nihss_btn_rulesClick);
  // Closing needs nothing particular to NIHSS, so the handler of the GCS page is used again.
  connect(page->nihss_btn_close, &QToolButton::clicked, this, &Tfrm_main::gsc_btn_closeClick);
  // The callback captures the window and looks the page up through pages_nihss when it runs, not
  // when it is stored.
  onShow_[5] = [this] { pages_nihssShow(); };
}

// Scores all the lists afresh instead of adjusting an earlier total, so the order in which the
// answers were picked has no influence.
void Tfrm_main::RecomputeNihss() {
  tarvolin::NihssPage* page = nihssPage(pages_nihss);
  page->show(tarvolin::ScoreNihss(page->indices()));
}

void Tfrm_main::nihss_cmb_01Change() { RecomputeNihss(); }

// The lists are reset before the scoring reads them, and the result label and points panels are
// then rewritten from the cleared selection.
void Tfrm_main::nihss_btn_clearClick() {
  nihssPage(pages_nihss)->resetLists();
  RecomputeNihss();
}

// Clearing on opening means a half-filled assessment does not survive leaving the page and coming
// back. The focus goes to the first list last, once the page is in its starting state.
void Tfrm_main::pages_nihssShow() {
  nihss_btn_clearClick();
  nihssPage(pages_nihss)->nihss_cmb_01->setFocus();
}
