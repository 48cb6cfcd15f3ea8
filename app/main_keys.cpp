#include "main_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <utility>

#include "frame_bar.h"
#include "record_menu.h"
#include "scale_page.h"
#include "unit_main.h"

namespace tarvolin {
namespace {

// Object names are used only when a key is pressed: nothing is looked up or
// kept before.
class MainWindowKeys : public QObject {
 public:
  explicit MainWindowKeys(Tfrm_main* window) : QObject(window), window_(window) {
    add(HelpKeySequence(), [this] { help(); });
    for (RecordAction action : {RecordAction::Copy, RecordAction::Print, RecordAction::SavePdf})
      add(RecordActionKey(action), [this, action] { record(action); });
    for (const ToolKey& key : kToolKeys)
      add(ToolKeySequence(key.digit), [this, &key] { openTool(key); });
  }

 private:
  template <typename Slot>
  void add(const QKeySequence& sequence, Slot slot) {
    connect(AddWindowKey(window_, sequence), &QShortcut::activated, this, slot);
  }

  void help() {
    if (window_->PageIndex() == 0) {
      window_->main_about->click();
      return;
    }
    auto* scale = qobject_cast<ScalePage*>(window_->pages->currentWidget());
    if (scale && scale->rulesButton()) scale->rulesButton()->click();
  }

  // The block of the mini-calculators that holds the focus, else the visible
  // page, as a right-click on either would.
  void record(RecordAction action) {
    QWidget* target = RecordMenuTarget(QApplication::focusWidget());
    if (!target || target->window() != window_ || !target->isVisible())
      target = RecordMenuTarget(window_->pages->currentWidget());
    RunRecordAction(target, action);
  }

  void openTool(const ToolKey& key) {
    pending_ = &key;
    proceed();
  }

  void proceed() {
    FrameBar* bar = window_->frame_bar;
    if (bar->isAnimating()) {
      // A click now would be ignored: the key waits for the bar to rest.
      if (!waiting_) {
        waiting_ = connect(bar, &FrameBar::arranged, this, [this] {
          if (window_->frame_bar->isAnimating()) return;
          disconnect(std::exchange(waiting_, {}));
          // After the bar's own handling of the animation's end.
          QMetaObject::invokeMethod(this, &MainWindowKeys::proceed, Qt::QueuedConnection);
        });
      }
      return;
    }
    const ToolKey* key = std::exchange(pending_, nullptr);
    if (!key) return;
    if (bar->state(key->group) != FrameBar::GroupState::Open) bar->title(key->group)->click();
    if (!key->button) return;
    QWidget* frame = bar->frame(key->group);
    auto* button = frame ? frame->findChild<QAbstractButton*>(QLatin1String(key->button)) : nullptr;
    if (button) button->click();
  }

  Tfrm_main* window_;
  const ToolKey* pending_ = nullptr;  // the latest tool key waiting for the bar
  QMetaObject::Connection waiting_;
};

}  // namespace

QKeySequence ToolKeySequence(int digit) {
  return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + digit));
}

QKeySequence HelpKeySequence() { return QKeySequence(Qt::Key_F1); }

QString WithKey(const QString& text, const QKeySequence& key) {
  return QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}

void NameKey(QAbstractButton* button, const QKeySequence& key) {
  const QString named = WithKey(button->text(), key);
  button->setToolTip(named);
  button->setAccessibleName(named);
}

void NameToolKeys(QWidget* frame) {
  for (const ToolKey& key : kToolKeys) {
    if (!key.button) continue;
    auto* b = frame->findChild<QAbstractButton*>(QLatin1String(key.button));
    if (b) NameKey(b, ToolKeySequence(key.digit));
  }
}

QShortcut* AddWindowKey(QWidget* window, const QKeySequence& key) {
  auto* shortcut = new QShortcut(key, window);
  shortcut->setContext(Qt::WindowShortcut);
  // Held down, a key repeats: one press, one action.
  shortcut->setAutoRepeat(false);
  return shortcut;
}

void InstallMainWindowKeys(Tfrm_main* window) {
  new MainWindowKeys(window);
  for (const ToolKey& key : kToolKeys)
    if (!key.button) NameKey(window->frame_bar->title(key.group), ToolKeySequence(key.digit));
  NameKey(window->main_about, HelpKeySequence());
}

}  // namespace tarvolin
