#pragma once
// The main window: the navigation bar on the left and the stack of nine pages
// beside it (0 start page, 1..6 the scales, 7 and 8 the calculators).

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class QToolButton;

namespace tarvolin {
class FrameBar;
class GcsPage;
}  // namespace tarvolin

class Tfrm_main : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_main(QWidget* parent = nullptr);

  // Navigation.
  tarvolin::FrameBar* frame_bar;
  QStackedWidget* pages;
  QWidget* pages_main;
  // Each tool page and its handlers on this window live beside the page's
  // own class (scales/<scale>_page.cpp, calculators/<tool>_page.cpp). A tool
  // page is built when it is first selected; until then its member is null.
  tarvolin::GcsPage* pages_gcs = nullptr;
  QWidget* pages_sofa = nullptr;
  QWidget* pages_mods = nullptr;
  QWidget* pages_saps = nullptr;
  QWidget* pages_nihss = nullptr;
  QWidget* pages_apacheII = nullptr;
  QWidget* pages_calc = nullptr;
  QWidget* pages_kos = nullptr;

  // Start page.
  QFrame* sPanel5;
  QFrame* sPanel4;
  QToolButton* main_about;
  QToolButton* main_btn_exit;

  void FormCreate();
  void main_btn_exitClick();
  void main_aboutClick();

  static constexpr int kPageCount = 9;
  // Selects a page; a page that is not the visible one is built if it has
  // not been yet, then fires its OnShow.
  void SelectPage(int index);
  int PageIndex() const;

  void frame_barItems0CreateFrame(QWidget*& Frame);
  void frame_barItems1CreateFrame(QWidget*& Frame);
  void frame_barItems2CreateFrame(QWidget*& Frame);

  // The GCS page.
  void RecomputeGcs();
  void gcs_cmb_01Change();
  void gsc_btn_clearClick();
  void pages_gcsShow();

  // The SOFA page.
  void RecomputeSofa();
  void sofa_cmb_01Change();
  void sofa_btn_clearClick();
  void pages_sofaShow();

  // The MODS II page.
  void RecomputeMods();
  void mods_cmb_01Change();
  void mods_btn_clearClick();
  void pages_modsShow();

  // The SAPS II page.
  void RecomputeSaps();
  void saps_cmb_01Change();
  void saps_btn_clearClick();
  void pages_sapsShow();

  // The NIHSS page.
  void RecomputeNihss();
  void nihss_cmb_01Change();
  void nihss_btn_clearClick();
  void pages_nihssShow();

  // The APACHE II page.
  void RecomputeApache();
  void apacheII_cmb_01Change();
  void apacheII_btn_clearClick();
  void apacheII_cmb_15ButtonClick();
  void pages_apacheIIShow();

  // The doses calculator.
  void RecomputeDoses();
  void calc_edit_01Change();
  void calc_radio_01Click();
  void calc_radio_02Click();
  void calc_radio_03Click();
  void calc_radio_04Click();
  void calc_btn_clearClick();
  void pages_calcShow();
  void SwitchInputGroup(QWidget* groupOff, QWidget* groupOn, QRadioButton* otherRadio);

  // The acid-base page.
  void RecomputeAcidBase();
  void kos_edit_01Change();
  void kos_radio_01Click();
  void kos_radio_02Click();
  void kos_radio_03Click();
  void kos_btn_clearClick();
  void pages_kosShow();
  void SetRangeIndicator(double low, double high, QLabel* image, double value);

  // The shared Close of every tool page: collapse the bar, then the start page.
  void gsc_btn_closeClick();

  // Information buttons: each loads its scale's document into the viewer.
  void gsc_btn_rulesClick();
  void sofa_btn_rulesClick();
  void mods_btn_rulesClick();
  void saps_btn_rulesClick();
  void nihss_btn_rulesClick();
  void apacheII_btn_rulesClick();
  // Loads a built-in document into the viewer and shows it; a document that
  // cannot be loaded is reported and the viewer is not shown.
  void ShowDocument(int id);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildStartPage();
  QWidget* emptyPage(const char* name);
  // The page at a stack index once built, else null.
  QWidget* builtPage(int index) const;
  // Builds the tool page of an index in place of its stand-in, once. The
  // setup functions make their page as a child of `pages`: a page built
  // elsewhere and then moved into the styled stack is restyled widget by
  // widget a second time.
  void ensurePage(int index);
  // Each creates its page, connects its handlers and registers its OnShow.
  void setupGcsPage();
  void setupSofaPage();
  void setupModsPage();
  void setupSapsPage();
  void setupNihssPage();
  void setupApachePage();
  void setupCalcPage();
  void setupKosPage();

  std::function<void()> onShow_[kPageCount];
};

// The four program-wide windows, created in this order.
class Tfrm_rules;
class Tfrm_apacheII_correct;
class Tfrm_about;
extern Tfrm_main* frm_main;
extern Tfrm_rules* frm_rules;
extern Tfrm_apacheII_correct* frm_apacheII_correct;
extern Tfrm_about* frm_about;

// Creates the four windows in their order and sets the references; only the
// main window is shown by the caller. Destroy tears them down (tests).
void CreateApplicationWindows();
void DestroyApplicationWindows();
