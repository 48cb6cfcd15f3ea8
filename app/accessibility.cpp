#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "announcement.h"
#include "frame_bar.h"
#include "skin_kinds.h"

namespace tarvolin {
namespace {

QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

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
      return withoutMnemonic(button()->text());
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

// A picture that only decorates (an icon beside a caption, the bar chart):
// a label with a pixmap, no text and no name. An indicator that carries a
// state has that state as its name and stays.
bool isDecorative(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return label && label->text().isEmpty() && label->accessibleName().isEmpty() &&
         !label->pixmap().isNull();
}

// A panel of the skin (the QFrame kinds): Qt reports a QFrame as a frame,
// which a screen reader takes for a top-level window that is not active, and
// then ignores every focus change inside it. A panel is a grouping, named by
// its heading where the page gives it one (its accessible name), and its
// decorative pictures are left out of the tree.
class PanelInterface : public QAccessibleWidget {
 public:
  explicit PanelInterface(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

  int childCount() const override { return static_cast<int>(children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> c = children();
    if (index < 0 || index >= c.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(c.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(children().indexOf(static_cast<QWidget*>(child->object())));
  }

 private:
  // As QAccessibleWidget lists them, less the decorative pictures.
  QList<QWidget*> children() const {
    QList<QWidget*> out;
    for (QObject* o : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || w->isWindow() || isDecorative(w)) continue;
      out << w;
    }
    return out;
  }
};

// A window made of a plain QWidget: Qt reports it as a filler (a client
// area); a screen reader looks for a frame to follow the active window.
class WindowInterface : public QAccessibleWidget {
 public:
  explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

bool isBarTitle(const QToolButton* button) {
  for (QWidget* w = button->parentWidget(); w; w = w->parentWidget()) {
    if (auto* bar = qobject_cast<FrameBar*>(w)) {
      for (int i = 0; i < bar->groupCount(); ++i)
        if (bar->title(i) == button) return true;
      return false;
    }
  }
  return false;
}

// A flat button. A navigation bar title among them is a button that opens
// and closes its group: expandable, its expanded state following the bar
// (the title's "open" property, which the bar sets as it arranges the
// group). Whether a button is a title is looked up when its state is asked,
// since Qt may make the interface before the bar has taken the button.
class ButtonInterface : public QAccessibleWidget {
 public:
  explicit ButtonInterface(QToolButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      const QString text = withoutMnemonic(button()->text());
      return text.isEmpty() ? button()->toolTip() : text;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (isBarTitle(button())) {
      s.expandable = true;
      s.expanded = widget()->property("open").toBool();
      s.collapsed = !s.expanded;
    }
    return s;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << pressAction();
    return names;
  }

  void doAction(const QString& action) override {
    if (widget()->isEnabled() && action == pressAction()) button()->click();
  }

 private:
  QToolButton* button() const { return static_cast<QToolButton*>(widget()); }
};

// A select-only list. Qt names a closed list by its current item and gives
// its answer only through the items of its popup, which a list here builds
// when it first opens: Orca then speaks neither the caption as the list's
// name nor an answer. Here the name is the caption (the buddy label's text,
// or the accessible name the page gives), the answer is the list's text, and
// a change of the answer while the list has the focus is spoken.
class ListInterface : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
    QObject::connect(list, &QComboBox::currentIndexChanged, list,
                     [list] { announcement::QueueAnswer(list); });
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return answer();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.readOnly = true;
    return s;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << showMenuAction() << pressAction();
    return names;
  }

  void doAction(const QString& action) override {
    if (widget()->isEnabled() && (action == showMenuAction() || action == pressAction()))
      list()->showPopup();
  }

  // The answer as read-only text.
  QString text(int start, int end) const override {
    const QString a = answer();
    start = std::clamp(start, 0, static_cast<int>(a.size()));
    end = end < 0 ? static_cast<int>(a.size()) : std::clamp(end, start, static_cast<int>(a.size()));
    return a.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(answer().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

 private:
  QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
  QString answer() const { return list()->currentText(); }
};

// A result label: its name is "caption: text" where it has a spoken caption.
class ResultInterface : public QAccessibleWidget {
 public:
  explicit ResultInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return announcement::SpokenText(label());
    return QAccessibleWidget::text(t);
  }

 private:
  QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// What a window says (SpokenNotice): a notification named by its text.
class NoticeInterface : public QAccessibleWidget {
 public:
  explicit NoticeInterface(SpokenNotice* notice)
      : QAccessibleWidget(notice, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<SpokenNotice*>(widget())->text();
    return QString();
  }
};

bool isPanel(const QObject* o) {
  return qobject_cast<const HeaderPanel*>(o) || qobject_cast<const OverviewPanel*>(o) ||
         qobject_cast<const RowPanel*>(o) || qobject_cast<const SoftPanel*>(o) ||
         qobject_cast<const LowPanel*>(o) || qobject_cast<const HintPanel*>(o) ||
         qobject_cast<const MiniBlock*>(o) || qobject_cast<const CalcGroup*>(o);
}

// The label kinds that show results; whether one has a spoken caption is
// read when its name is asked, so the page may set it at any time.
bool isResult(const QObject* o) {
  return qobject_cast<const ResultLabel*>(o) || qobject_cast<const PointsLabel*>(o) ||
         qobject_cast<const CalcResult*>(o) || qobject_cast<const KosValue*>(o) ||
         qobject_cast<const MiniResult*>(o);
}

// Qt asks with each class name of the object's chain, most derived first;
// each case answers at the class name where the kind is decided.
QAccessibleInterface* factory(const QString& key, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  const bool mostDerived = key == QLatin1String(object->metaObject()->className());

  if (key == QLatin1String("QRadioButton"))
    return new RadioButtonInterface(static_cast<QRadioButton*>(w));
  if (key == QLatin1String("QComboBox")) {
    auto* list = static_cast<QComboBox*>(w);
    return list->isEditable() ? nullptr : new ListInterface(list);
  }
  if (key == QLatin1String("QToolButton")) return new ButtonInterface(static_cast<QToolButton*>(w));
  if (!mostDerived) return nullptr;
  if (isPanel(object)) return new PanelInterface(w);
  if (auto* notice = qobject_cast<SpokenNotice*>(w)) return new NoticeInterface(notice);
  if (isResult(object)) return new ResultInterface(static_cast<QLabel*>(w));
  // A window class derived straight from QWidget (not a dialog, whose role
  // Qt gives, nor a main window).
  if (w->isWindow() && object->metaObject()->superClass() == &QWidget::staticMetaObject)
    return new WindowInterface(w);
  return nullptr;
}

// Sees a list's popup close (its container, a child window of the list).
class PopupWatch : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow())
        if (auto* list = qobject_cast<QComboBox*>(w->parentWidget()))
          announcement::PopupHidden(list);
    }
    return false;
  }
};

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(factory);
  if (qApp) qApp->installEventFilter(new PopupWatch(qApp));
}

void NotifyExpandedChanged(QWidget* widget) {
  // Qt 6.4's AT-SPI bridge does not pass an expanded state's change on, so
  // the title that has the focus says it.
  announcement::QueueFirst(widget, widget->property("open").toBool()
                                       ? QStringLiteral("группа открыта")
                                       : QStringLiteral("группа закрыта"));
  if (!QAccessible::isActive()) return;
  QAccessible::State changed;
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(widget, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace tarvolin
