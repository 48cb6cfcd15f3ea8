#pragma once
// The acid-base page: the sample type, the four main values, the five
// derived rows (measured or calculated), the diagnosis and the bicarbonate
// volume. Every value carries a 24 x 24 range indicator.

#include <QFrame>
#include <QString>
#include <QWidget>

#include "acid_base.h"
#include "assessment_record.h"
#include "skin_kinds.h"

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QRadioButton;
class QToolButton;

namespace tarvolin {

class DecimalSpinEdit;

// A titled group of the page: a 32 x 32 icon in the top-left corner, the
// title beside it and the group's controls below the title.
class AcidBaseGroup : public SoftPanel {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  AcidBaseGroup(QWidget* parent, const char* name, const QString& title, const QString& picture);

  QString text() const;
  void setText(const QString& text);
  QLabel* titleLabel() const { return title_; }
  // The grid under the title, to the right of the icon.
  QGridLayout* content() const { return content_; }

 private:
  QLabel* title_;
  QGridLayout* content_;
};

class AcidBasePage : public QWidget {
  Q_OBJECT

 public:
  explicit AcidBasePage(QWidget* parent = nullptr);

  QFrame* kos_panel_01;

  // Sample type.
  AcidBaseGroup* kos_panel_02;
  QRadioButton* kos_radio_01;
  QRadioButton* kos_radio_02;

  // Main data.
  AcidBaseGroup* kos_panel_12;
  QLabel* kos_label_ph;
  DecimalSpinEdit* kos_edit_01;
  QLabel* kos_image_04;
  QLabel* kos_panel_04;
  QLabel* kos_label_sodium;
  DecimalSpinEdit* kos_edit_02;
  QLabel* kos_image_05;
  QLabel* sPanel2;
  QLabel* kos_label_chloride;
  DecimalSpinEdit* kos_edit_03;
  QLabel* kos_image_06;
  QLabel* sPanel1;
  QLabel* kos_label_pco2;
  DecimalSpinEdit* kos_edit_04;
  QLabel* kos_image_07;
  QLabel* kos_panel_07;

  // Additional data, one row each: BB, BE, SB, AB, AG.
  AcidBaseGroup* kos_panel_14;
  QRadioButton* kos_radio_03;
  DecimalSpinEdit* kos_edit_06;
  QLabel* kos_image_10;
  QRadioButton* kos_radio_04;
  QLabel* kos_panel_16;
  QLabel* kos_image_11;
  QLabel* kos_panel_11;
  QRadioButton* kos_radio_05;
  DecimalSpinEdit* kos_edit_07;
  QLabel* kos_image_12;
  QRadioButton* kos_radio_06;
  QLabel* kos_panel_18;
  QLabel* kos_image_13;
  QLabel* kos_panel_10;
  QRadioButton* kos_radio_07;
  DecimalSpinEdit* kos_edit_08;
  QLabel* kos_image_14;
  QRadioButton* kos_radio_08;
  QLabel* kos_panel_20;
  QLabel* kos_image_15;
  QLabel* kos_panel_09;
  QRadioButton* kos_radio_09;
  DecimalSpinEdit* kos_edit_09;
  QLabel* kos_image_16;
  QRadioButton* kos_radio_10;
  QLabel* kos_panel_22;
  QLabel* kos_image_17;
  QLabel* kos_panel_08;
  QRadioButton* kos_radio_11;
  DecimalSpinEdit* kos_edit_10;
  QLabel* kos_image_18;
  QRadioButton* kos_radio_12;
  QLabel* kos_panel_24;
  QLabel* kos_image_19;
  QLabel* kos_panel_05;

  // Analysis and the bicarbonate calculator.
  AcidBaseGroup* kos_panel_25;
  QLabel* kos_panel_res;
  QLabel* kos_label_mass;
  DecimalSpinEdit* kos_edit_11;
  QLabel* kos_label_solution;
  QComboBox* kos_cmb_01;
  QLabel* kos_label_volume;
  QLabel* kos_panel_res2;

  // The three hidden pictures the indicators copy.
  QLabel* kos_img_down;
  QLabel* kos_img_norm;
  QLabel* kos_img_up;

  QToolButton* kos_btn_clear;
  QToolButton* kos_btn_close;

  // The sample pair and the five row pairs, each exclusive on its own.
  QButtonGroup* sampleGroup;
  QButtonGroup* rowGroups[5];

  // Shows one of the hidden pictures on an indicator; its dynamic property
  // "indicator" names it ("down", "norm", "up").
  void showIndicator(QLabel* image, IndicatorPicture picture) const;
  static IndicatorPicture indicatorOf(const QLabel* image);

  // The inputs as the fields read them, and the texts and pictures shown.
  AcidBaseInputs inputs() const;
  AcidBaseView view() const;
  void showView(const AcidBaseView& view);

  // What the page shows now, as a record for the chart.
  AssessmentRecord record(RecordTime time) const;

 private:
  void buildSample(QWidget* parent);
  void buildMainData(QWidget* parent);
  void buildAdditionalData(QWidget* parent);
  void buildAnalysis(QWidget* parent);
  void orderTabs();
};

}  // namespace tarvolin
