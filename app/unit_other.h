#pragma once
// The section frame of the navigation group "Разное": the two calculators.

#include <QWidget>

class QToolButton;

class Tframe_other : public QWidget {
  Q_OBJECT

 public:
  explicit Tframe_other(QWidget* parent = nullptr);

  QToolButton* sSpeedButton2;  // "Калькулятор доз"
  QToolButton* sSpeedButton1;  // "Кислотно-основной баланс"

  void sSpeedButton2Click();
  void sSpeedButton1Click();
};
