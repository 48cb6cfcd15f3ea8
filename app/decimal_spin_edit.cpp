#include "decimal_spin_edit.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <string>

#include "number_format.h"
#include "shared_palette.h"

namespace tarvolin {
namespace {

constexpr int kMaxDecimals = 17;
constexpr int kWheelNotch = 120;

QString separator() { return QString::fromStdString(DecimalSeparator()); }

}  // namespace

DecimalSpinEdit::DecimalSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  // The base class has no value type of its own, so it neither interprets nor
  // corrects the text; all reading and limiting is done here.
  setKeyboardTracking(false);
  setCorrectionMode(CorrectToPreviousValue);
  connect(lineEdit(), &QLineEdit::textChanged, this, &DecimalSpinEdit::onTextChanged);
  limit_.textShown(lineEdit()->text(), true);
}

void DecimalSpinEdit::setRange(double minimum, double maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

void DecimalSpinEdit::setDecimals(int decimals) {
  decimals_ = std::clamp(decimals, 0, kMaxDecimals);
}

double DecimalSpinEdit::value() const {
  if (!typed_) return value_;
  return ParseDecimal(lineEdit()->text().toStdString()).value_or(0.0);
}

void DecimalSpinEdit::setValue(double value) {
  if (std::isnan(value)) return;
  if (limited()) value = std::clamp(value, minimum_, maximum_);
  if (!std::isfinite(value)) return;
  // The value read back from its own text, so that a step in binary floating
  // point (6,00 plus 145 times 0,01) holds exactly what a typed "7,45" would.
  const QString text = formatValue(value, decimals_);
  value_ = ParseDecimal(text.toStdString()).value_or(value);
  typed_ = false;
  showText(text);
}

QString DecimalSpinEdit::text() const { return lineEdit()->text(); }

void DecimalSpinEdit::initStyleOption(QStyleOptionSpinBox* option) const {
  QAbstractSpinBox::initStyleOption(option);
  option->palette = SharedPalette(option->palette);
}

void DecimalSpinEdit::setText(const QString& text) {
  typed_ = true;  // before the change event, whose handlers read the value
  showText(text);
}

QString DecimalSpinEdit::formatValue(double value, int decimals) {
  return QString::fromStdString(FormatFixed(value, decimals));
}

void DecimalSpinEdit::stepBy(int steps) {
  if (steps != 0) setValue(value() + step_ * steps);
}

QValidator::State DecimalSpinEdit::validate(QString& input, int& pos) const {
  if (settingText_) return QValidator::Acceptable;
  // Either point, from the main keys or the keypad, is the decimal separator
  // whatever the locale: dropping one would silently multiply the number.
  const QString sep = separator();
  for (const QChar point : {QChar(u'.'), QChar(u',')}) {
    if (sep.isEmpty() || sep.contains(point)) continue;
    for (qsizetype i = input.indexOf(point); i >= 0; i = input.indexOf(point, i + sep.size())) {
      input.replace(i, 1, sep);
      if (i < pos) pos += sep.size() - 1;
    }
  }
  bool seenSeparator = false;
  for (qsizetype i = 0; i < input.size();) {
    const QChar c = input[i];
    if (c >= u'0' && c <= u'9') {
      ++i;
    } else if (i == 0 && (c == u'+' || c == u'-')) {
      ++i;
    } else if (!seenSeparator && !sep.isEmpty() && QStringView(input).mid(i).startsWith(sep)) {
      seenSeparator = true;
      i += sep.size();
    } else {
      return QValidator::Invalid;
    }
  }
  return limit_.allows(input, lineEdit()->isRedoAvailable()) ? QValidator::Acceptable
                                                             : QValidator::Invalid;
}

void DecimalSpinEdit::fixup(QString& input) const {
  // The typed text stays as it is; limiting happens on focus loss.
  Q_UNUSED(input);
}

QSize DecimalSpinEdit::sizeHint() const {
  ensurePolished();
  const QFontMetrics fm(fontMetrics());
  const int w = std::max(fm.horizontalAdvance(formatValue(minimum_, decimals_)),
                         fm.horizontalAdvance(formatValue(maximum_, decimals_))) +
                fm.horizontalAdvance(QLatin1Char(' ')) + 2;
  QStyleOptionSpinBox opt;
  initStyleOption(&opt);
  return style()->sizeFromContents(QStyle::CT_SpinBox, &opt,
                                   QSize(w, lineEdit()->sizeHint().height()), this);
}

QAbstractSpinBox::StepEnabled DecimalSpinEdit::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  return StepUpEnabled | StepDownEnabled;
}

void DecimalSpinEdit::focusOutEvent(QFocusEvent* event) {
  // A popup (the field's own context menu) or another window taking over
  // leaves the field the focused control of its window: nothing is limited.
  const Qt::FocusReason reason = event->reason();
  if (limited() && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
    const double v = value();
    if (v < minimum_) {
      setValue(minimum_);
    } else if (v > maximum_) {
      setValue(maximum_);
    }
  }
  QAbstractSpinBox::focusOutEvent(event);
}

void DecimalSpinEdit::keyPressEvent(QKeyEvent* event) {
  // Only the arrow keys step; the page keys of the base class would add ten.
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void DecimalSpinEdit::wheelEvent(QWheelEvent* event) {
  // One step per notch, whatever modifier is held.
  wheelRemainder_ += event->angleDelta().y();
  const int steps = wheelRemainder_ / kWheelNotch;
  wheelRemainder_ -= steps * kWheelNotch;
  if (steps != 0 && !isReadOnly()) stepBy(steps);
  event->accept();
}

void DecimalSpinEdit::showText(const QString& text) {
  const bool outer = settingText_;
  settingText_ = true;
  lineEdit()->setText(text);
  settingText_ = outer;
}

void DecimalSpinEdit::onTextChanged(const QString& text) {
  limit_.textShown(text, settingText_);
  if (!settingText_) typed_ = true;
  emit changed();
}

}  // namespace tarvolin
