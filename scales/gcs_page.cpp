/*
 * Describes the Glasgow Coma Scale page to ScalePage and connects it to the main window. The spec
 * supplies the lists and widget names, and the GcsPage constructor then fetches the widgets into
 * its members. After setupGcsPage, a change on the page leads to RecomputeGcs, which reads the
 * indices, scores them and hands the result back to the page. Clearing and opening the page take
 * the same route after a reset.
 */
#include "gcs_page.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

#include "gcs.h"
#include "page_parts.h"
#include "unit_main.h"

namespace tarvolin {
namespace {

ScalePageSpec gcsSpec() {
  ScalePageSpec s;
  s.page = "pages_gcs";
  s.headerPanel = "gcs_panel_01";
  s.abbrLabel = "gsc_label_01";
  s.descLabel = "gsc_label_02";
  s.abbreviation = "GCS";
  s.line1 = "Glasgow Coma Score";
  s.line2 = "Шкала мозговых ком Глазго";
  s.lists = GcsLists();
  // The order of the rows follows GcsLists: row 0 shows list 0, and list(0) and pointsPanel(0)
  // below belong to it.
  s.rows = {
      {"gsc_panel_02", "gcs_image_01", "gcs_eye", "gsc_label_03", "gcs_cmb_01", "gsc_panel_03"},
      {"gsc_panel_04", "gcs_image_02", "hospital_bed", "gsc_label_04", "gcs_cmb_02",
       "gsc_panel_05"},
      {"gsc_panel_06", "gcs_image_03", "speech", "gsc_label_05", "gcs_cmb_03", "gsc_panel_07"},
  };
  s.columns = 1;
  s.resultPanel = "gsc_panel_08";
  s.resultIcon = "gcs_image_04";
  s.results = {{"gcs_label_res", "Оценка по GCS: нет данных", nullptr}};
  s.btnClear = "gsc_btn_clear";
  s.btnRules = "gsc_btn_rules";
  s.btnClose = "gsc_btn_close";
  return s;
}

}  // namespace

// The base constructor runs first, so the widgets named in the spec exist before the body asks for
// them. A renamed widget has to change in the spec and here.
GcsPage::GcsPage(QWidget* parent) : ScalePage(gcsSpec(), parent) {
  gcs_panel_01 = NamedChild<QFrame>(this, "gcs_panel_01");
  gsc_label_01 = NamedChild<QLabel>(this, "gsc_label_01");
  gsc_label_02 = NamedChild<QLabel>(this, "gsc_label_02");
  gsc_panel_02 = NamedChild<QFrame>(this, "gsc_panel_02");
  gcs_image_01 = NamedChild<QLabel>(this, "gcs_image_01");
  gsc_label_03 = NamedChild<QLabel>(this, "gsc_label_03");
  gcs_cmb_01 = list(0);
  gsc_panel_03 = pointsPanel(0);
  gsc_panel_04 = NamedChild<QFrame>(this, "gsc_panel_04");
  gcs_image_02 = NamedChild<QLabel>(this, "gcs_image_02");
  gsc_label_04 = NamedChild<QLabel>(this, "gsc_label_04");
  gcs_cmb_02 = list(1);
  gsc_panel_05 = pointsPanel(1);
  gsc_panel_06 = NamedChild<QFrame>(this, "gsc_panel_06");
  gcs_image_03 = NamedChild<QLabel>(this, "gcs_image_03");
  gsc_label_05 = NamedChild<QLabel>(this, "gsc_label_05");
  gcs_cmb_03 = list(2);
  gsc_panel_07 = pointsPanel(2);
  gsc_panel_08 = NamedChild<QFrame>(this, "gsc_panel_08");
  gcs_image_04 = NamedChild<QLabel>(this, "gcs_image_04");
  gcs_label_res = resultLabel(0);
  gsc_btn_clear = clearButton();
  gsc_btn_rules = rulesButton();
  gsc_btn_close = closeButton();
}

}  // namespace tarvolin

void Tfrm_main::setupGcsPage() {
  pages_gcs = new tarvolin::GcsPage(pages);
  // One handler serves the whole page: it is tied to the page's changed signal, although it is
  // named after the first list.
  connect(pages_gcs, &tarvolin::ScalePage::changed, this, &Tfrm_main::gcs_cmb_01Change);
  connect(pages_gcs->gsc_btn_clear, &QToolButton::clicked, this, &Tfrm_main::gsc_btn_clearClick);
  connect(pages_gcs->gsc_btn_rules, &QToolButton::clicked, this, &Tfrm_main::gsc_btn_rulesClick);
  connect(pages_gcs->gsc_btn_close, &QToolButton::clicked, this, &Tfrm_main::gsc_btn_closeClick);
  onShow_[1] = [this] { pages_gcsShow(); };
}

void Tfrm_main::RecomputeGcs() { pages_gcs->show(tarvolin::ScoreGcs(pages_gcs->indices())); }

void Tfrm_main::gcs_cmb_01Change() { RecomputeGcs(); }

// Recomputes explicitly after the reset, so the points and the total follow the cleared lists
// whether or not the reset emits changed.
void Tfrm_main::gsc_btn_clearClick() {
  pages_gcs->resetLists();
  RecomputeGcs();
}

// Opening the page starts a new assessment: earlier selections are dropped before the first list
// gets the focus.
void Tfrm_main::pages_gcsShow() {
  gsc_btn_clearClick();
  pages_gcs->gcs_cmb_01->setFocus();
}
