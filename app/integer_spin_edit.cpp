#include "integer_spin_edit.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

#include "shared_palette.h"

namespace tarvolin {
namespace {

constexpr int kWheelNotch = 120;

}  // namespace

IntegerSpinEdit::IntegerSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  // The base class has no value type of its own, so it neither interprets nor
  // corrects the text; all reading and limiting is done here.
  setKeyboardTracking(false);
  setCorrectionMode(CorrectToPreviousValue);
  connect(lineEdit(), &QLineEdit::textChanged, this, &IntegerSpinEdit::onTextChanged);
  limit_.setLength(kMaxTypedDigits);
  limit_.textShown(lineEdit()->text(), true);
}

void IntegerSpinEdit::setMaxLength(int maxLength) {
  maxLength_ = maxLength < 0 ? 0 : maxLength;
  limit_.setLength(maxLength_ > 0 ? std::min(maxLength_, kMaxTypedDigits) : kMaxTypedDigits);
}

void IntegerSpinEdit::setRange(qint64 minimum, qint64 maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

qint64 IntegerSpinEdit::value() const {
  if (!typed_) return value_;
  bool ok = false;
  const qint64 v = lineEdit()->text().toLongLong(&ok, 10);
  return ok ? v : minimum_;
}

void IntegerSpinEdit::setValue(qint64 value) {
  if (limited()) value = std::clamp(value, minimum_, maximum_);
  value_ = value;
  typed_ = false;
  showText(QString::number(value));
}

QString IntegerSpinEdit::text() const { return lineEdit()->text(); }

void IntegerSpinEdit::setText(const QString& text) {
  typed_ = true;  // before the change event, whose handlers read the value
  showText(text);
}

void IntegerSpinEdit::stepBy(int steps) {
  if (steps == 0) return;
  const qint64 v = value();
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  constexpr qint64 kMin = std::numeric_limits<qint64>::min();
  // Saturates instead of overflowing at the ends of the 64-bit range.
  if (steps > 0) {
    setValue(v > kMax - steps ? kMax : v + steps);
  } else {
    setValue(v < kMin - steps ? kMin : v + steps);
  }
}

QValidator::State IntegerSpinEdit::validate(QString& input, int& pos) const {
  Q_UNUSED(pos);
  if (settingText_) return QValidator::Acceptable;
  for (qsizetype i = 0; i < input.size(); ++i) {
    const QChar c = input[i];
    if (c >= u'0' && c <= u'9') continue;
    // A sign the program wrote may stay; the user cannot type one.
    if (i == 0 && (c == u'-' || c == u'+') && limit_.shown().startsWith(c)) continue;
    return QValidator::Invalid;
  }
  return limit_.allows(input, lineEdit()->isRedoAvailable()) ? QValidator::Acceptable
                                                             : QValidator::Invalid;
}

void IntegerSpinEdit::fixup(QString& input) const {
  // The typed text stays as it is; limiting happens on focus loss.
  Q_UNUSED(input);
}

QSize IntegerSpinEdit::sizeHint() const {
  ensurePolished();
  const QFontMetrics fm(fontMetrics());
  const int w = std::max(fm.horizontalAdvance(QString::number(minimum_)),
                         fm.horizontalAdvance(QString::number(maximum_))) +
                fm.horizontalAdvance(QLatin1Char(' ')) + 2;
  QStyleOptionSpinBox opt;
  initStyleOption(&opt);
  return style()->sizeFromContents(QStyle::CT_SpinBox, &opt,
                                   QSize(w, lineEdit()->sizeHint().height()), this);
}

void IntegerSpinEdit::initStyleOption(QStyleOptionSpinBox* option) const {
  QAbstractSpinBox::initStyleOption(option);
  option->palette = SharedPalette(option->palette);
}

QAbstractSpinBox::StepEnabled IntegerSpinEdit::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  return StepUpEnabled | StepDownEnabled;
}

void IntegerSpinEdit::focusOutEvent(QFocusEvent* event) {
  // A popup (the field's own context menu) or another window taking over
  // leaves the field the focused control of its window: nothing is limited.
  const Qt::FocusReason reason = event->reason();
  if (limited() && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
    const qint64 v = value();
    if (v < minimum_) {
      setValue(minimum_);
    } else if (v > maximum_) {
      setValue(maximum_);
    }
  }
  QAbstractSpinBox::focusOutEvent(event);
}

void IntegerSpinEdit::keyPressEvent(QKeyEvent* event) {
  // Only the arrow keys step; the page keys of the base class would add ten.
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void IntegerSpinEdit::wheelEvent(QWheelEvent* event) {
  // One step per notch, whatever modifier is held.
  wheelRemainder_ += event->angleDelta().y();
  const int steps = wheelRemainder_ / kWheelNotch;
  wheelRemainder_ -= steps * kWheelNotch;
  if (steps != 0 && !isReadOnly()) stepBy(steps);
  event->accept();
}

void IntegerSpinEdit::showText(const QString& text) {
  const bool outer = settingText_;
  settingText_ = true;
  lineEdit()->setText(text);
  settingText_ = outer;
}

void IntegerSpinEdit::onTextChanged(const QString& text) {
  limit_.textShown(text, settingText_);
  if (!settingText_) typed_ = true;
  emit changed();
}

}  // namespace tarvolin
