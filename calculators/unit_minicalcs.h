#pragma once
// The section frame of the navigation group "Мини-калькуляторы".

#include <QWidget>

class Tform_minicalcs : public QWidget {
  Q_OBJECT

 public:
  explicit Tform_minicalcs(QWidget* parent = nullptr);
};
