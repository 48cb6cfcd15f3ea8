#pragma once
// The APACHE II diagnostic-correction dialog.

#include <QWidget>

class Tfrm_apacheII_correct : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_apacheII_correct(QWidget* parent = nullptr);
};
