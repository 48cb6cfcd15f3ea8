#pragma once
// The APACHE II page: fourteen lists in a grid of three columns and five
// rows (the last three grouped, with selectable headings), the correction
// weight box in the fifteenth cell, the score and both risks of death.

#include <QPointer>

#include "scale_page.h"

class QComboBox;
class QFrame;
class QLabel;
class QStackedWidget;
class QToolButton;

namespace tarvolin {

class ButtonEdit;
class GroupedComboBox;

class ApachePage : public ScalePage {
  Q_OBJECT

 public:
  explicit ApachePage(QWidget* parent = nullptr);

  // Header.
  QFrame* apacheII_panel_01;
  QLabel* apacheII_label_01;
  QLabel* apacheII_label_02;

  // Inputs 1 to 14: row panel, icon, caption, list, points panel.
  QFrame* apacheII_panel_02;
  QLabel* apacheII_image_01;
  QLabel* apacheII_label_03;
  QComboBox* apacheII_cmb_01;
  QLabel* apacheII_panel_03;

  QFrame* apacheII_panel_04;
  QLabel* apacheII_image_02;
  QLabel* apacheII_label_04;
  QComboBox* apacheII_cmb_02;
  QLabel* apacheII_panel_05;

  QFrame* apacheII_panel_06;
  QLabel* apacheII_image_03;
  QLabel* apacheII_label_05;
  QComboBox* apacheII_cmb_03;
  QLabel* apacheII_panel_07;

  QFrame* apacheII_panel_08;
  QLabel* apacheII_image_04;
  QLabel* apacheII_label_06;
  QComboBox* apacheII_cmb_04;
  QLabel* apacheII_panel_09;

  QFrame* apacheII_panel_10;
  QLabel* apacheII_image_05;
  QLabel* apacheII_label_07;
  QComboBox* apacheII_cmb_05;
  QLabel* apacheII_panel_11;

  QFrame* apacheII_panel_12;
  QLabel* apacheII_image_06;
  QLabel* apacheII_label_08;
  QComboBox* apacheII_cmb_06;
  QLabel* apacheII_panel_13;

  QFrame* apacheII_panel_14;
  QLabel* apacheII_image_07;
  QLabel* apacheII_label_09;
  QComboBox* apacheII_cmb_07;
  QLabel* apacheII_panel_15;

  QFrame* apacheII_panel_16;
  QLabel* apacheII_image_08;
  QLabel* apacheII_label_10;
  QComboBox* apacheII_cmb_08;
  QLabel* apacheII_panel_17;

  QFrame* apacheII_panel_18;
  QLabel* apacheII_image_09;
  QLabel* apacheII_label_11;
  QComboBox* apacheII_cmb_09;
  QLabel* apacheII_panel_19;

  QFrame* apacheII_panel_20;
  QLabel* apacheII_image_10;
  QLabel* apacheII_label_12;
  QComboBox* apacheII_cmb_10;
  QLabel* apacheII_panel_21;

  QFrame* apacheII_panel_22;
  QLabel* apacheII_image_11;
  QLabel* apacheII_label_13;
  QComboBox* apacheII_cmb_11;
  QLabel* apacheII_panel_23;

  QFrame* apacheII_panel_24;
  QLabel* apacheII_image_12;
  QLabel* apacheII_label_14;
  GroupedComboBox* apacheII_cmb_12;
  QLabel* apacheII_panel_25;

  QFrame* apacheII_panel_26;
  QLabel* apacheII_image_13;
  QLabel* apacheII_label_15;
  GroupedComboBox* apacheII_cmb_13;
  QLabel* apacheII_panel_27;

  QFrame* apacheII_panel_28;
  QLabel* apacheII_image_14;
  QLabel* apacheII_label_16;
  GroupedComboBox* apacheII_cmb_14;
  QLabel* apacheII_panel_29;

  // Input 15: the correction weight, typed or written by the dialog.
  QFrame* apacheII_panel_30;
  QLabel* apacheII_image_15;
  QLabel* apacheII_label_17;
  ButtonEdit* apacheII_cmb_15;

  // Results and buttons.
  QFrame* apacheII_panel_31;
  QLabel* apacheII_image_16;
  QLabel* apacheII_label_res1;
  QLabel* apacheII_label_res2;
  QLabel* apacheII_label_res3;
  QToolButton* apacheII_btn_clear;
  QToolButton* apacheII_btn_rules;
  QToolButton* apacheII_btn_close;

  AssessmentRecord record(RecordTime time) const override;

 protected:
  bool event(QEvent* event) override;

 private:
  QFrame* buildCorrectionCell();
  // Follows the page stack this page stands in.
  void watchStack();
  void keepFocusOffInputs(int index);

  QPointer<QStackedWidget> stack_;
};

// The main window declares its APACHE II page as a plain page; this is the
// page it holds (null for any other widget).
ApachePage* ApachePageOf(QWidget* page);

}  // namespace tarvolin
