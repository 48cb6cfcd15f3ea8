/*
 * Declares a ScalePage whose widgets are public members, so outside code can connect to a button
 * or set the focus without searching the widget tree. The members run in groups that follow the
 * rows, between a header group and a closing group for the result and the buttons. They are plain
 * pointers without default values and hold nothing usable until a constructor has assigned them.
 */
#pragma once
// The NIHSS page: fifteen lists in three columns of five by input number,
// one result line with the total, its points word and the severity band.

#include "scale_page.h"

// Forward declarations are enough for pointers; code that calls into a list or a button must
// include QComboBox or QToolButton itself.
class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace tarvolin {

class NihssPage : public ScalePage {
  Q_OBJECT

 public:
  explicit NihssPage(QWidget* parent = nullptr);

  QFrame* nihss_panel_01;
  QLabel* nihss_label_01;
  QLabel* nihss_label_02;
  // Within a group, list N goes with panel 2N, image N, label N + 2 and panel 2N + 1: nihss_cmb_07
  // stands with nihss_panel_14, nihss_image_07, nihss_label_09 and nihss_panel_15.
  QFrame* nihss_panel_02;
  QLabel* nihss_image_01;
  QLabel* nihss_label_03;
  QComboBox* nihss_cmb_01;
  // From here on the odd-numbered panels are QLabels and the even-numbered ones QFrames, which
  // matters for a lookup or cast by type.
  QLabel* nihss_panel_03;
  QFrame* nihss_panel_04;
  QLabel* nihss_image_02;
  QLabel* nihss_label_04;
  QComboBox* nihss_cmb_02;
  QLabel* nihss_panel_05;
  QFrame* nihss_panel_06;
  QLabel* nihss_image_03;
  QLabel* nihss_label_05;
  QComboBox* nihss_cmb_03;
  QLabel* nihss_panel_07;
  QFrame* nihss_panel_08;
  QLabel* nihss_image_04;
  QLabel* nihss_label_06;
  QComboBox* nihss_cmb_04;
  QLabel* nihss_panel_09;
  QFrame* nihss_panel_10;
  QLabel* nihss_image_05;
  QLabel* nihss_label_07;
  QComboBox* nihss_cmb_05;
  QLabel* nihss_panel_11;
  QFrame* nihss_panel_12;
  QLabel* nihss_image_06;
  QLabel* nihss_label_08;
  QComboBox* nihss_cmb_06;
  QLabel* nihss_panel_13;
  QFrame* nihss_panel_14;
  QLabel* nihss_image_07;
  QLabel* nihss_label_09;
  QComboBox* nihss_cmb_07;
  QLabel* nihss_panel_15;
  QFrame* nihss_panel_16;
  QLabel* nihss_image_08;
  QLabel* nihss_label_10;
  QComboBox* nihss_cmb_08;
  QLabel* nihss_panel_17;
  QFrame* nihss_panel_18;
  QLabel* nihss_image_09;
  QLabel* nihss_label_11;
  QComboBox* nihss_cmb_09;
  QLabel* nihss_panel_19;
  QFrame* nihss_panel_20;
  QLabel* nihss_image_10;
  QLabel* nihss_label_12;
  QComboBox* nihss_cmb_10;
  QLabel* nihss_panel_21;
  QFrame* nihss_panel_22;
  QLabel* nihss_image_11;
  QLabel* nihss_label_13;
  QComboBox* nihss_cmb_11;
  QLabel* nihss_panel_23;
  QFrame* nihss_panel_24;
  QLabel* nihss_image_12;
  QLabel* nihss_label_14;
  QComboBox* nihss_cmb_12;
  QLabel* nihss_panel_25;
  QFrame* nihss_panel_26;
  QLabel* nihss_image_13;
  QLabel* nihss_label_15;
  QComboBox* nihss_cmb_13;
  QLabel* nihss_panel_27;
  QFrame* nihss_panel_28;
  QLabel* nihss_image_14;
  QLabel* nihss_label_16;
  QComboBox* nihss_cmb_14;
  QLabel* nihss_panel_29;
  QFrame* nihss_panel_30;
  QLabel* nihss_image_15;
  QLabel* nihss_label_17;
  QComboBox* nihss_cmb_15;
  QLabel* nihss_panel_31;
  QFrame* nihss_panel_32;
  QLabel* nihss_image_16;
  QLabel* nihss_label_res;
  QToolButton* nihss_btn_clear;
  QToolButton* nihss_btn_rules;
  QToolButton* nihss_btn_close;
};

}  // namespace tarvolin
