#pragma once
// The integer spin field of the mini-calculators: digits only, and a typed
// number is used as it stands until the field loses the focus, when it is
// brought into the range.

#include <QAbstractSpinBox>
#include <QString>
#include <QtGlobal>

#include "typed_limit.h"

namespace tarvolin {

class IntegerSpinEdit : public QAbstractSpinBox {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed USER true)
  Q_PROPERTY(qint64 value READ value WRITE setValue)
  Q_PROPERTY(qint64 minimum READ minimum WRITE setMinimum)
  Q_PROPERTY(qint64 maximum READ maximum WRITE setMaximum)
  Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)

 public:
  // Longer digit strings could not be read exactly in 64 bits.
  static constexpr int kMaxTypedDigits = 18;

  explicit IntegerSpinEdit(QWidget* parent = nullptr);

  qint64 minimum() const { return minimum_; }
  qint64 maximum() const { return maximum_; }
  int maxLength() const { return maxLength_; }
  // The default range 0..0 sets no limit. The range does not change the value
  // already held; it applies from the next setting or focus loss on.
  void setMinimum(qint64 minimum) { minimum_ = minimum; }
  void setMaximum(qint64 maximum) { maximum_ = maximum; }
  void setRange(qint64 minimum, qint64 maximum);
  // Limits what the user enters, however it enters (0: only the 64-bit digit
  // limit); the program's own texts are never cut.
  void setMaxLength(int maxLength);

  // The typed number while the user has typed since the last setValue (the
  // minimum for an empty or unreadable text, not limited to the range), else
  // the value set.
  qint64 value() const;
  // Limits to the range (none when the maximum is not above the minimum) and
  // shows the value as a plain integer.
  void setValue(qint64 value);

  QString text() const;
  // Shows the text as given; value() reads it as if the user had typed it.
  void setText(const QString& text);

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

  qint64 minimum_ = 0;
  qint64 maximum_ = 0;
  int maxLength_ = 0;
  qint64 value_ = 0;
  bool typed_ = false;
  TypedLimit limit_;
  bool settingText_ = false;  // the program, not the user, changes the text
  int wheelRemainder_ = 0;
};

}  // namespace tarvolin
