#pragma once
// The MODS II page: six organ rows in two columns (respiratory,
// cardiovascular and kidneys on the left; haematology, liver and nervous
// system on the right), the total under the left column and the three
// outcomes of its band under the right one.

#include "scale_page.h"

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace tarvolin {

class ModsPage : public ScalePage {
  Q_OBJECT

 public:
  explicit ModsPage(QWidget* parent = nullptr);

  // Header.
  QFrame* mods_panel_01;
  QLabel* mods_label_01;
  QLabel* mods_label_02;
  // Respiratory system.
  QFrame* mods_panel_03;
  QLabel* mods_image_01;
  QLabel* mods_image_07;
  QLabel* mods_label_03;
  QComboBox* mods_cmb_01;
  QLabel* mods_panel_02;
  // Cardiovascular system.
  QFrame* mods_panel_05;
  QLabel* mods_image_02;
  QLabel* mods_image_08;
  QLabel* mods_label_04;
  QComboBox* mods_cmb_02;
  QLabel* mods_panel_04;
  // Kidneys.
  QFrame* mods_panel_07;
  QLabel* mods_image_03;
  QLabel* mods_label_05;
  QComboBox* mods_cmb_03;
  QLabel* mods_panel_06;
  // Haematology.
  QFrame* mods_panel_09;
  QLabel* mods_image_04;
  QLabel* mods_label_06;
  QComboBox* mods_cmb_04;
  QLabel* mods_panel_08;
  // Liver.
  QFrame* mods_panel_11;
  QLabel* mods_image_05;
  QLabel* mods_label_07;
  QComboBox* mods_cmb_05;
  QLabel* mods_panel_10;
  // Nervous system.
  QFrame* mods_panel_13;
  QLabel* mods_image_06;
  QLabel* mods_image_09;
  QLabel* mods_label_08;
  QComboBox* mods_cmb_06;
  QLabel* mods_panel_12;
  // The total (left) and the outcomes of its band (right).
  QFrame* mods_panel_14;
  QLabel* mods_image_10;
  QLabel* mods_label_res1;
  QFrame* mods_panel_15;
  QLabel* mods_image_11;
  QLabel* mods_label_res2;
  QLabel* mods_image_12;
  QLabel* mods_label_res3;
  QLabel* mods_image_13;
  QLabel* mods_label_res4;
  // Buttons.
  QToolButton* mods_btn_clear;
  QToolButton* mods_btn_rules;
  QToolButton* mods_btn_close;
};

}  // namespace tarvolin
