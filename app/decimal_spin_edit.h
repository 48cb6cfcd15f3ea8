#pragma once
// The decimal spin field of the calculators. Unlike QDoubleSpinBox it never
// corrects the number while the user types: a typed value is used as it stands
// and is brought into the range only when the field loses the focus.

#include <QAbstractSpinBox>
#include <QString>

#include "typed_limit.h"

namespace tarvolin {

class DecimalSpinEdit : public QAbstractSpinBox {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed USER true)
  Q_PROPERTY(double value READ value WRITE setValue)
  Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
  Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
  Q_PROPERTY(double step READ step WRITE setStep)
  Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
  Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)

 public:
  explicit DecimalSpinEdit(QWidget* parent = nullptr);

  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  double step() const { return step_; }
  int decimals() const { return decimals_; }
  int maxLength() const { return limit_.length(); }
  // The default range 0..0 sets no limit. The range does not change the value already held; it
  // applies from the next setting or focus loss on.
  void setMinimum(double minimum) { minimum_ = minimum; }
  void setMaximum(double maximum) { maximum_ = maximum; }
  void setRange(double minimum, double maximum);
  void setStep(double step) { step_ = step; }
  void setDecimals(int decimals);
  // Limits what the user enters, however it enters (0: no limit); the
  // program's own texts are never cut.
  void setMaxLength(int maxLength) { limit_.setLength(maxLength); }

  // The typed number while the user has typed since the last setValue (0 for
  // a text that is no number, not limited to the range), else the value set.
  double value() const;
  // Limits to the range (none when the maximum is not above the minimum),
  // rounds to the field's decimals (half away from zero) and shows the value
  // in fixed point: the value held is the number shown.
  void setValue(double value);

  QString text() const;
  // Shows the text as given; value() reads it as if the user had typed it.
  void setText(const QString& text);

  // Fixed point with `decimals` places and the program's separator, rounded
  // half away from zero; "-" only for a value that does not show as zero.
  static QString formatValue(double value, int decimals);

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  QSize sizeHint() const override;

 signals:
  // Every change of the text, typed or set by the program.
  void changed();

 protected:
  StepEnabled stepEnabled() const override;
  // Draws with the shared copy of its palette (shared_palette.h).
  void initStyleOption(QStyleOptionSpinBox* option) const override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  bool limited() const { return maximum_ > minimum_; }
  void showText(const QString& text);
  void onTextChanged(const QString& text);

  double minimum_ = 0;
  double maximum_ = 0;
  double step_ = 1;
  int decimals_ = 2;
  TypedLimit limit_;
  double value_ = 0;
  bool typed_ = false;
  bool settingText_ = false;  // the program, not the user, changes the text
  int wheelRemainder_ = 0;
};

}  // namespace tarvolin
