#pragma once
// The viewer's find bar: "Найти:" and a field; every match of the typed text
// (case-insensitive, Cyrillic too) is highlighted in the document, the current
// one in a stronger colour and scrolled into view; "3 из 12" or "не найдено".
// Made at the viewer's first Ctrl+F. It marks the view with extra selections
// only, so the document itself, which the viewer keeps, is never changed.

#include <QString>
#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTextDocument;
class QToolButton;

namespace tarvolin {

class FindBar : public QWidget {
  Q_OBJECT

 public:
  FindBar(QTextBrowser* view, QWidget* parent);

  QLineEdit* find_edit;
  QLabel* find_count;
  QToolButton* find_previous;
  QToolButton* find_next;
  QToolButton* find_close;

  // Shows the bar with the focus in the field, its text selected.
  void Open();
  // Hides the bar, takes the highlights off and gives the focus to the view.
  void Close();
  // The next or previous match, round past the end or the start.
  void Next();
  void Previous();
  // The view shows another document: the matches are forgotten, the bar closed.
  void DocumentReplaced();

  int MatchCount() const { return static_cast<int>(matches_.size()); }
  // The current match, 0-based; -1 when there is none.
  int CurrentMatch() const { return current_; }
  // Where the current match starts in the document; -1 when there is none.
  int CurrentPosition() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Finds every match of the field's text; the current one is the first at
  // or after `anchor`.
  void search(int anchor);
  void showCurrent();
  void showCount();
  void highlight();
  int positionAtTop() const;

  QTextBrowser* view_;
  // The plain text of the document searched: its positions are the
  // document's (Qt writes each block and frame mark as one character).
  const QTextDocument* textOf_ = nullptr;
  QString text_;
  std::vector<int> matches_;  // positions, in document order
  int current_ = -1;
};

}  // namespace tarvolin
