// Result texts and how their changes are spoken.
//
// Qt 6.4 has no announcement event. Its AT-SPI bridge sends a change of a
// name or a description with the object, not the new text, as the event's
// data, and Orca 43 then speaks nothing (it wants the text); it also ignores
// name changes of labels and lists. What Orca 43 does speak, wherever the
// focus is, is a notification that is shown. So the texts that one event
// changed are gathered, and when control returns to the event loop they are
// said, joined, by the window's SpokenNotice: once per event, only what
// changed.

#include "announcement.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <vector>

#include "accessibility.h"

namespace tarvolin {
namespace {

constexpr char kCaption[] = "tarvolinSpokenCaption";
constexpr char kAnnounces[] = "tarvolinAnnouncesResults";
constexpr char kPopupClosing[] = "tarvolinPopupClosing";

struct Changed {
  QPointer<QLabel> label;
  QString before;      // the text (or the state) when the event began
  bool state = false;  // a picture's state, its accessible name
};

QString shown(const Changed& c) { return c.state ? c.label->accessibleName() : c.label->text(); }

struct State {
  std::vector<Changed> changed;
  QPointer<QComboBox> list;  // whose answer changed
  QStringList first;         // said before the results (a group opened)
  bool posted = false;
  bool watchingFocus = false;
  std::function<void(QObject*)> labelObserver;
  std::function<void(const QString&)> speechObserver;
};

State& state() {
  static State s;
  return s;
}

// Whether the focus is where the user changes inputs: a list, a field, the
// diagnosis tree, a radio button or a computing button. A page's buttons
// (Clear, a page's selection) change results quietly.
bool worksAnInput(const QWidget* focus) {
  if (!focus) return false;
  if (auto* button = qobject_cast<const QAbstractButton*>(focus))
    return qobject_cast<const QRadioButton*>(button) || button->property(kAnnounces).toBool();
  return true;
}

void speak(QWidget* focus, const QString& text) {
  State& s = state();
  if (s.speechObserver) s.speechObserver(text);
  QWidget* window = focus->window();
  auto* notice = window->findChild<SpokenNotice*>(QString(), Qt::FindDirectChildrenOnly);
  if (!notice) notice = new SpokenNotice(window);
  notice->say(text);
}

void flush();

void post() {
  State& s = state();
  if (s.posted || !qApp) return;
  s.posted = true;
  if (!s.watchingFocus) {
    s.watchingFocus = true;
    // What waited for the focus to come back to its window.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [] {
      if (!state().changed.empty()) post();
    });
  }
  QMetaObject::invokeMethod(qApp, &flush, Qt::QueuedConnection);
}

void flush() {
  State& s = state();
  s.posted = false;
  QWidget* focus = QApplication::focusWidget();
  // A result changed from a dialog (the diagnosis picked in the correction
  // dialog) is spoken where the focus lands, back in the result's window.
  for (const Changed& c : s.changed) {
    if (c.label && c.label->window()->isVisible() &&
        (!focus || focus->window() != c.label->window()))
      return;
  }
  QStringList parts;
  parts << s.first;
  if (s.list && s.list == focus) parts << s.list->currentText();
  for (const Changed& c : s.changed)
    if (c.label && c.label->isVisible() && shown(c) != c.before)
      parts << (c.state ? announcement::SpokenState(c.label) : announcement::SpokenText(c.label));
  s.changed.clear();
  s.list = nullptr;
  s.first.clear();
  if (focus && !parts.isEmpty()) speak(focus, parts.join(QStringLiteral(". ")));
}

}  // namespace

SpokenNotice::SpokenNotice(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("spoken_notice"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void SpokenNotice::say(const QString& text) {
  text_ = text;
  // Each showing is one notification. Hidden again when control returns to
  // the loop, so that it never stands among the window's shown widgets.
  hide();
  show();
  QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
}

namespace announcement {

void PopupHidden(QComboBox* list) {
  list->setProperty(kPopupClosing, true);
  QMetaObject::invokeMethod(
      list, [list] { list->setProperty(kPopupClosing, QVariant()); }, Qt::QueuedConnection);
}

void QueueFirst(QWidget* focused, const QString& text) {
  if (!focused->hasFocus()) return;
  state().first << text;
  post();
}

void QueueAnswer(QComboBox* list) {
  if (!list->hasFocus()) return;
  // Picked in the open list (which closes before the answer changes): Orca
  // reads the list with its answer anew as the focus comes back to it.
  if (list->property(kPopupClosing).toBool()) return;
  for (const QAbstractItemView* view : list->findChildren<QAbstractItemView*>())
    if (view->isVisible()) return;
  state().list = list;
  post();
}

namespace {
QString withCaption(const QLabel* label, const QString& text) {
  const QString caption = label->property(kCaption).toString();
  return caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
}
}  // namespace

QString SpokenText(const QLabel* label) { return withCaption(label, label->text()); }

QString SpokenState(const QLabel* picture) {
  return withCaption(picture, picture->accessibleName());
}

}  // namespace announcement

namespace {

// A change the user's edit made, spoken at the end of the event.
void queueChange(QLabel* label, const QString& before, bool isState) {
  State& s = state();
  if (s.labelObserver) s.labelObserver(label);
  if (!worksAnInput(QApplication::focusWidget())) return;
  for (const Changed& c : s.changed)
    if (c.label == label) return;
  s.changed.push_back({label, before, isState});
  post();
}

}  // namespace

void ShowResultText(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  const QString before = label->text();
  // Qt tells assistive technology of the new name itself.
  label->setText(text);
  queueChange(label, before, false);
}

void ShowSpokenState(QLabel* picture, const QString& state) {
  if (picture->accessibleName() == state) return;
  const QString before = picture->accessibleName();
  picture->setAccessibleName(state);
  queueChange(picture, before, true);
}

void SetSpokenCaption(QLabel* label, const QString& caption) {
  label->setProperty(kCaption, caption);
}

void SetAnnouncesResults(QWidget* button) { button->setProperty(kAnnounces, true); }

void SetAnnouncementObserver(std::function<void(QObject*)> observer) {
  state().labelObserver = std::move(observer);
}

void SetSpeechObserver(std::function<void(const QString&)> observer) {
  state().speechObserver = std::move(observer);
}

}  // namespace tarvolin
