// What is built when: the start builds the start page only; a tool page is
// built on its first selection, in its place in the stack, and opens in its
// initial state; the About and correction windows build their content once,
// before their first show.
#include <QComboBox>
#include <QTextBrowser>
#include <QTreeWidget>

#include "main_window_fixture.h"
#include "unit_about.h"
#include "unit_apacheII_correct.h"

namespace {

using OnDemandTest = MainWindowTest;

struct PageCase {
  int index;
  const char* pageName;
  const char* firstList;
};

const PageCase kPages[] = {
    {1, "pages_gcs", "gcs_cmb_01"},     {2, "pages_sofa", "sofa_cmb_01"},
    {3, "pages_mods", "mods_cmb_01"},   {4, "pages_saps", "saps_cmb_01"},
    {5, "pages_nihss", "nihss_cmb_01"}, {6, "pages_apacheII", "apacheII_cmb_01"},
    {7, "pages_calc", "calc_cmb_01"},   {8, "pages_kos", "kos_cmb_01"},
};

TEST_F(OnDemandTest, OnlyTheStartPageIsBuiltAtTheStart) {
  EXPECT_EQ(frm_main->pages->count(), Tfrm_main::kPageCount);
  for (const PageCase& p : kPages) {
    EXPECT_EQ(find(p.pageName), nullptr) << p.pageName;
    EXPECT_EQ(find(p.firstList), nullptr) << p.firstList;
  }
  EXPECT_EQ(frm_main->pages_gcs, nullptr);
  EXPECT_EQ(frm_main->pages_kos, nullptr);
  EXPECT_EQ(frm_about->rich_edit, nullptr);
  EXPECT_EQ(frm_apacheII_correct->sTreeView1, nullptr);
}

TEST_F(OnDemandTest, EachPageIsBuiltInItsPlaceOnItsFirstSelectionAndKeptAfterwards) {
  for (const PageCase& p : kPages) {
    frm_main->SelectPage(p.index);
    ASSERT_EQ(frm_main->PageIndex(), p.index);
    QWidget* page = frm_main->pages->currentWidget();
    EXPECT_EQ(page->objectName(), p.pageName);
    EXPECT_EQ(frm_main->pages->widget(p.index), page);
    EXPECT_EQ(page->parentWidget(), frm_main->pages);
    auto* list = find<QComboBox>(p.firstList);
    ASSERT_NE(list, nullptr) << p.firstList;
    EXPECT_EQ(list->currentIndex(), 0) << p.firstList;  // its initial state
    EXPECT_TRUE(list->isVisible());
  }
  EXPECT_EQ(frm_main->pages->count(), Tfrm_main::kPageCount);
  // Selected again: the same page objects, reset by their OnShow.
  QWidget* sofa = frm_main->pages->widget(2);
  find<QComboBox>("sofa_cmb_01")->setCurrentIndex(2);
  frm_main->SelectPage(0);
  frm_main->SelectPage(2);
  EXPECT_EQ(frm_main->pages->currentWidget(), sofa);
  EXPECT_EQ(find<QComboBox>("sofa_cmb_01")->currentIndex(), 0);
  EXPECT_EQ(frm_main->findChildren<QWidget*>(QStringLiteral("pages_sofa")).size(), 1);
}

TEST_F(OnDemandTest, WindowContentIsBuiltOnceBeforeTheFirstShowHoweverItIsShown) {
  frm_apacheII_correct->show();  // not through the correction box's button
  ASSERT_NE(frm_apacheII_correct->sTreeView1, nullptr);
  EXPECT_EQ(frm_apacheII_correct->sTreeView1->topLevelItemCount(), 2);
  QTreeWidget* tree = frm_apacheII_correct->sTreeView1;
  frm_apacheII_correct->hide();
  frm_apacheII_correct->show();
  EXPECT_EQ(frm_apacheII_correct->sTreeView1, tree);
  EXPECT_EQ(frm_apacheII_correct->findChildren<QTreeWidget*>().size(), 1);
  frm_apacheII_correct->hide();

  frm_about->show();
  ASSERT_NE(frm_about->rich_edit, nullptr);
  EXPECT_EQ(frm_about->kos_label_01->text(), "О программе...");
  frm_about->hide();
  tarvolin::Guarded([] { frm_main->main_aboutClick(); });
  EXPECT_TRUE(frm_about->isVisible());
  EXPECT_EQ(frm_about->findChildren<QToolButton*>(QStringLiteral("kos_btn_close")).size(), 1);
  EXPECT_FALSE(frm_about->rich_edit->toPlainText().isEmpty());
  frm_about->hide();
}

}  // namespace
