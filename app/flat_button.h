#pragma once
// The skin's flat button. It takes the focus by Tab only, so a click never
// pulls the focus out of a field, and Enter presses it as Space does
// (QToolButton itself reacts to Space only).

#include <QToolButton>

namespace tarvolin {

class FlatButton : public QToolButton {
  Q_OBJECT

 public:
  explicit FlatButton(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tarvolin
