#pragma once
// The SOFA page: six organ rows in two columns (respiratory, cardiovascular
// and kidneys on the left; coagulation, liver and nervous system on the
// right), the total under the left column.

#include "scale_page.h"

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace tarvolin {

class SofaPage : public ScalePage {
  Q_OBJECT

 public:
  explicit SofaPage(QWidget* parent = nullptr);

  // Header.
  QFrame* sofa_panel_01;
  QLabel* sofa_label_01;
  QLabel* sofa_label_02;
  // Respiratory system.
  QFrame* sofa_panel_02;
  QLabel* sofa_image_01;
  QLabel* sofa_image_07;
  QLabel* sofa_label_03;
  QComboBox* sofa_cmb_01;
  QLabel* sofa_panel_03;
  // Cardiovascular system.
  QFrame* sofa_panel_04;
  QLabel* sofa_image_02;
  QLabel* sofa_image_08;
  QLabel* sofa_label_04;
  QComboBox* sofa_cmb_02;
  QLabel* sofa_panel_05;
  // Kidneys.
  QFrame* sofa_panel_06;
  QLabel* sofa_image_03;
  QLabel* sofa_label_05;
  QComboBox* sofa_cmb_03;
  QLabel* sofa_panel_07;
  // Coagulation.
  QFrame* sofa_panel_08;
  QLabel* sofa_image_04;
  QLabel* sofa_label_06;
  QComboBox* sofa_cmb_04;
  QLabel* sofa_panel_09;
  // Liver.
  QFrame* sofa_panel_10;
  QLabel* sofa_image_05;
  QLabel* sofa_label_07;
  QComboBox* sofa_cmb_05;
  QLabel* sofa_panel_11;
  // Nervous system.
  QFrame* sofa_panel_12;
  QLabel* sofa_image_06;
  QLabel* sofa_image_09;
  QLabel* sofa_label_08;
  QComboBox* sofa_cmb_06;
  QLabel* sofa_panel_13;
  // Result and buttons.
  QFrame* sofa_panel_14;
  QLabel* sofa_image_10;
  QLabel* sofa_label_res;
  QToolButton* sofa_btn_clear;
  QToolButton* sofa_btn_rules;
  QToolButton* sofa_btn_close;
};

}  // namespace tarvolin
