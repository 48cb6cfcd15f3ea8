/*
 * Gives outside code direct access to the widgets that the ScalePage base builds. The constructor
 * fills the pointers once, by object name or by list position, and the main window uses some of
 * them to connect buttons and set the focus. Answers and scores go through the inherited interface
 * instead: indices() reads the selections, show() writes the texts and changed() reports a new
 * selection.
 */
#pragma once
// The SAPS II page: fifteen lists in three columns of five (admission to
// potassium, respiration to sodium, urine output to bicarbonate), the score
// with its bar chart at the left and the risk of death at the right.

#include "scale_page.h"

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace tarvolin {

class SapsPage : public ScalePage {
  Q_OBJECT

 public:
  // Computes no score: the labels keep their initial texts until the owner calls show().
  explicit SapsPage(QWidget* parent = nullptr);

  QFrame* saps_panel_01;
  QLabel* saps_label_01;
  QLabel* saps_label_02;
  // Caption numbers run two ahead of the lists, because labels 01 and 02 belong to the header:
  // saps_cmb_06 goes with saps_label_08, row panel 12 and points panel 13.
  QFrame* saps_panel_02;
  QLabel* saps_image_01;
  QLabel* saps_label_03;
  QComboBox* saps_cmb_01;
  QLabel* saps_panel_03;
  QFrame* saps_panel_04;
  QLabel* saps_image_02;
  QLabel* saps_label_04;
  QComboBox* saps_cmb_02;
  QLabel* saps_panel_05;
  QFrame* saps_panel_06;
  QLabel* saps_image_03;
  QLabel* saps_label_05;
  QComboBox* saps_cmb_03;
  QLabel* saps_panel_07;
  QFrame* saps_panel_08;
  QLabel* saps_image_04;
  QLabel* saps_label_06;
  QComboBox* saps_cmb_04;
  QLabel* saps_panel_09;
  QFrame* saps_panel_10;
  QLabel* saps_image_05;
  QLabel* saps_label_07;
  QComboBox* saps_cmb_05;
  QLabel* saps_panel_11;
  QFrame* saps_panel_12;
  QLabel* saps_image_06;
  QLabel* saps_label_08;
  QComboBox* saps_cmb_06;
  QLabel* saps_panel_13;
  QFrame* saps_panel_14;
  QLabel* saps_image_07;
  QLabel* saps_label_09;
  QComboBox* saps_cmb_07;
  QLabel* saps_panel_15;
  QFrame* saps_panel_16;
  QLabel* saps_image_08;
  QLabel* saps_label_10;
  QComboBox* saps_cmb_08;
  QLabel* saps_panel_17;
  QFrame* saps_panel_18;
  QLabel* saps_image_09;
  QLabel* saps_label_11;
  QComboBox* saps_cmb_09;
  QLabel* saps_panel_19;
  QFrame* saps_panel_20;
  QLabel* saps_image_10;
  QLabel* saps_label_12;
  QComboBox* saps_cmb_10;
  QLabel* saps_panel_21;
  QFrame* saps_panel_22;
  QLabel* saps_image_11;
  QLabel* saps_label_13;
  QComboBox* saps_cmb_11;
  QLabel* saps_panel_23;
  QFrame* saps_panel_24;
  QLabel* saps_image_12;
  QLabel* saps_label_14;
  QComboBox* saps_cmb_12;
  QLabel* saps_panel_25;
  QFrame* saps_panel_26;
  QLabel* saps_image_13;
  QLabel* saps_label_15;
  QComboBox* saps_cmb_13;
  QLabel* saps_panel_27;
  QFrame* saps_panel_28;
  QLabel* saps_image_14;
  QLabel* saps_label_16;
  QComboBox* saps_cmb_14;
  QLabel* saps_panel_29;
  QFrame* saps_panel_30;
  QLabel* saps_image_15;
  QLabel* saps_label_17;
  QComboBox* saps_cmb_15;
  QLabel* saps_panel_31;
  QFrame* saps_panel_32;
  QLabel* saps_image_16;
  // Filled by position: the first result text of a score goes here, the second into
  // saps_label_res2.
  QLabel* saps_label_res1;
  QLabel* saps_label_res2;
  QToolButton* saps_btn_clear;
  QToolButton* saps_btn_rules;
  QToolButton* saps_btn_close;
};

}  // namespace tarvolin
