#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>

namespace tarvolin {
namespace {

// Qt reports a radio button that is not auto-exclusive as a check box. The
// doses page keeps its pairs exclusive in its handlers, so its buttons are
// radio buttons to a screen reader all the same. Every radio button gets
// this interface: Qt may ask for it while the button is being built, before
// it is made non-exclusive, and keeps the answer.
class RadioButtonInterface : public QAccessibleWidget {
 public:
  explicit RadioButtonInterface(QRadioButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && button()->accessibleName().isEmpty())
      return QString(button()->text()).remove(QLatin1Char('&'));
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = button()->isChecked();
    return s;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (button()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (!button()->isEnabled()) return;
    if (action == toggleAction() || action == pressAction())
      button()->click();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

std::function<void(QObject*)>& observer() {
  static std::function<void(QObject*)> o;
  return o;
}

QAccessibleInterface* radioFactory(const QString& key, QObject* object) {
  if (key != QLatin1String("QRadioButton")) return nullptr;
  auto* radio = qobject_cast<QRadioButton*>(object);
  return radio ? new RadioButtonInterface(radio) : nullptr;
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(radioFactory);
}

void ShowResultText(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  if (observer()) observer()(label);
  if (QAccessible::isActive()) {
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void SetAnnouncementObserver(std::function<void(QObject*)> o) { observer() = std::move(o); }

}  // namespace tarvolin
