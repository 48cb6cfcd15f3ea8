#pragma once
// The doses calculator page: six framed groups (solution, lyophilisate,
// dilution, patient, rate from dose, dose from rate), Clear and Close. The
// main window's handlers read it and write the result texts into it.

#include <QRadioButton>
#include <QWidget>
#include <array>

#include "assessment_record.h"
#include "doses.h"

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace tarvolin {

class DecimalSpinEdit;

// Each mode radio button sits in its own panel, so the program keeps a pair
// exclusive; a click checks the button and never unchecks it.
class ModeRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override { setChecked(true); }
};

class DosesPage : public QWidget {
  Q_OBJECT

 public:
  explicit DosesPage(QWidget* parent = nullptr);

  QFrame* calc_panel_01;
  QLabel* calc_label_01;
  QLabel* calc_label_02;

  // Stock from a solution.
  QFrame* calc_panel_02;
  QLabel* calc_image_01;
  QRadioButton* calc_radio_01;
  QLabel* calc_label_03;
  DecimalSpinEdit* calc_edit_01;
  QLabel* calc_panel_03;
  QLabel* calc_panel_05;
  QLabel* calc_label_04;
  DecimalSpinEdit* calc_edit_02;
  QLabel* calc_panel_04;
  QLabel* calc_panel_06;

  // Stock from a lyophilisate.
  QFrame* calc_panel_07;
  QLabel* calc_image_02;
  QRadioButton* calc_radio_02;
  QLabel* calc_panel_08;
  QLabel* calc_label_05;
  DecimalSpinEdit* calc_edit_03;
  QLabel* calc_panel_09;
  QLabel* calc_label_06;
  DecimalSpinEdit* calc_edit_04;
  QLabel* calc_panel_10;

  // Dilution.
  QFrame* calc_panel_11;
  QLabel* calc_image_03;
  QLabel* calc_label_07;
  QLabel* calc_panel_12;
  QLabel* calc_panel_14;
  QLabel* calc_label_08;
  DecimalSpinEdit* calc_edit_05;
  QLabel* calc_panel_13;
  QLabel* calc_panel_15;

  // Patient.
  QFrame* calc_panel_16;
  QLabel* calc_image_04;
  QLabel* calc_label_09;
  QLabel* calc_label_10;
  DecimalSpinEdit* calc_edit_06;

  // Rate from dose.
  QFrame* calc_panel_17;
  QLabel* calc_image_05;
  QRadioButton* calc_radio_03;
  QLabel* calc_label_11;
  DecimalSpinEdit* calc_edit_07;
  QComboBox* calc_cmb_01;
  QLabel* calc_label_12;
  QLabel* calc_panel_18;
  QLabel* calc_panel_19;
  QLabel* calc_label_13;
  QLabel* calc_panel_25;

  // Dose from rate.
  QFrame* calc_panel_20;
  QLabel* calc_image_06;
  QRadioButton* calc_radio_04;
  QLabel* calc_label_14;
  DecimalSpinEdit* calc_edit_08;
  QComboBox* calc_cmb_02;
  QLabel* calc_label_15;
  QLabel* calc_panel_21;
  QLabel* calc_panel_22;
  QLabel* calc_panel_23;
  QLabel* calc_panel_24;

  QToolButton* calc_btn_clear;
  QToolButton* calc_btn_close;

  // calc_edit_01 .. calc_edit_08 in order.
  std::array<DecimalSpinEdit*, 8> fields() const;

  // What the recompute reads: modes, field values and list indices.
  DosesInputs inputs() const;
  // The texts the result panels show now, and writing them.
  DosesTexts texts() const;
  void showTexts(const DosesTexts& texts);

  // What the page shows now, as a record for the chart.
  AssessmentRecord record(RecordTime time) const;
};

}  // namespace tarvolin
