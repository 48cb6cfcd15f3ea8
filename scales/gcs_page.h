#pragma once
// The Glasgow Coma Scale page. Its lists, icons, header and result label are
// named with "gcs", its buttons, row panels, points panels and captions with
// "gsc".

#include "scale_page.h"

class QComboBox;
class QLabel;
class QToolButton;
class QFrame;

namespace tarvolin {

class GcsPage : public ScalePage {
  Q_OBJECT

 public:
  explicit GcsPage(QWidget* parent = nullptr);

  QFrame* gcs_panel_01;
  QLabel* gsc_label_01;
  QLabel* gsc_label_02;
  QFrame* gsc_panel_02;
  QLabel* gcs_image_01;
  QLabel* gsc_label_03;
  QComboBox* gcs_cmb_01;
  QLabel* gsc_panel_03;
  QFrame* gsc_panel_04;
  QLabel* gcs_image_02;
  QLabel* gsc_label_04;
  QComboBox* gcs_cmb_02;
  QLabel* gsc_panel_05;
  QFrame* gsc_panel_06;
  QLabel* gcs_image_03;
  QLabel* gsc_label_05;
  QComboBox* gcs_cmb_03;
  QLabel* gsc_panel_07;
  QFrame* gsc_panel_08;
  QLabel* gcs_image_04;
  QLabel* gcs_label_res;
  QToolButton* gsc_btn_clear;
  QToolButton* gsc_btn_rules;
  QToolButton* gsc_btn_close;
};

}  // namespace tarvolin
