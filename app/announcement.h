#pragma once
// Inside the accessibility code: what the result announcement shares with the
// accessible interfaces.

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;

namespace tarvolin {

// What a window has to say: an empty widget that draws nothing, takes no
// focus and no room, reported as a notification whose name is the text.
// Showing it makes Orca speak it.
class SpokenNotice : public QWidget {
  Q_OBJECT
 public:
  explicit SpokenNotice(QWidget* window);
  const QString& text() const { return text_; }
  void say(const QString& text);

 private:
  QString text_;
};

namespace announcement {

// Something the focused control says of itself (a group opened), spoken
// before the results of the same event.
void QueueFirst(QWidget* focused, const QString& text);

// A list's open popup closes: an answer picked there is not said again.
void PopupHidden(QComboBox* list);

// A list's answer changed: spoken (first) with the results of the same event
// when the list has the focus.
void QueueAnswer(QComboBox* list);

// "caption: text", or the text where the label has no spoken caption.
QString SpokenText(const QLabel* label);

// "caption: state" of a picture that shows a state (ShowSpokenState).
QString SpokenState(const QLabel* picture);

}  // namespace announcement
}  // namespace tarvolin
