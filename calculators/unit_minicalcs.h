#pragma once
// The section frame of the navigation group "Мини-калькуляторы": five pocket
// calculators stacked top to bottom, each computing only when its "Считать"
// button is pressed. A new frame starts from the defaults every time the
// navigation bar creates it.

#include <QWidget>
#include <vector>

#include "assessment_record.h"
#include "calculator_records.h"

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace tarvolin {
class IntegerSpinEdit;
}

class Tform_minicalcs : public QWidget {
  Q_OBJECT

 public:
  explicit Tform_minicalcs(QWidget* parent = nullptr);

  // Mean arterial pressure.
  QFrame* sPanel1;
  QLabel* sPanel6;
  tarvolin::IntegerSpinEdit* sSpinEdit1;
  tarvolin::IntegerSpinEdit* sSpinEdit2;
  QLabel* sPanel2;
  QToolButton* sSpeedButton1;
  // Oxygenation index.
  QFrame* sPanel3;
  QLabel* sPanel5;
  tarvolin::IntegerSpinEdit* sSpinEdit3;
  tarvolin::IntegerSpinEdit* sSpinEdit4;
  QLabel* sPanel4;
  QToolButton* sSpeedButton3;
  // Glasgow Coma Scale.
  QFrame* sPanel7;
  QLabel* sPanel9;
  QComboBox* gcs_cmb_01;
  QComboBox* gcs_cmb_02;
  QComboBox* gcs_cmb_03;
  QLabel* sPanel8;
  QToolButton* sSpeedButton2;
  // Pressure-adjusted heart rate.
  QFrame* sPanel10;
  QLabel* sPanel12;
  tarvolin::IntegerSpinEdit* sSpinEdit5;
  tarvolin::IntegerSpinEdit* sSpinEdit6;
  tarvolin::IntegerSpinEdit* sSpinEdit7;
  tarvolin::IntegerSpinEdit* sSpinEdit11;
  QLabel* sPanel11;
  QToolButton* sSpeedButton4;
  // Alveolar-arterial oxygen gradient.
  QFrame* sPanel13;
  QLabel* sPanel15;
  tarvolin::IntegerSpinEdit* sSpinEdit8;
  tarvolin::IntegerSpinEdit* sSpinEdit9;
  tarvolin::IntegerSpinEdit* sSpinEdit10;
  QLabel* sPanel14;
  QToolButton* sSpeedButton5;

  void sSpeedButton1Click();
  void sSpeedButton3Click();
  void sSpeedButton2Click();
  void sSpeedButton4Click();
  void sSpeedButton5Click();

  // The record of block 0..4 (top to bottom): the inputs its result was
  // computed from (the current ones before its first computation) and the
  // text of its result bar.
  tarvolin::AssessmentRecord blockRecord(int block, tarvolin::RecordTime time) const;

 private:
  struct Block {
    QLabel* title = nullptr;
    QLabel* result = nullptr;
    std::vector<std::pair<QLabel*, tarvolin::IntegerSpinEdit*>> fields;
    std::vector<QComboBox*> lists;
    std::vector<tarvolin::MiniCalcInput> computedWith;
  };
  std::vector<tarvolin::MiniCalcInput> currentInputs(const Block& block) const;
  std::vector<Block> blocks_;

  QFrame* block(const char* name, const char* titleName, const QString& title, QLabel*& titleBar);
  tarvolin::IntegerSpinEdit* field(QFrame* block, const char* name, const QString& label,
                                   qint64 minimum, qint64 maximum);
  QComboBox* list(QFrame* block, const char* name, const std::string_view* items, int count);
  QLabel* resultBar(QFrame* block, const char* name, const char* buttonName, QToolButton*& button);
};
