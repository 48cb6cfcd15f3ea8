/*
 * Searches the plain text of the view's document and marks the matches through the view's extra
 * selections. search() fills matches_ and picks current_, then highlight() builds the selections
 * and showCurrent() moves the last of them, sets the view's cursor and scrolls. Next() and
 * Previous() change current_ and call showCurrent() alone, so they depend on the selections left
 * by the last search. The plain text is kept between searches, so DocumentReplaced() has to be
 * called when the view gets another document.
 */
#include "find_bar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

#include "flat_button.h"
#include "theme.h"

namespace tarvolin {
namespace {

const QColor kMatch(0xFF, 0xE3, 0x8C);    // the lists' selection yellow
const QColor kCurrent(0xF3, 0xA7, 0x3E);  // the pressed buttons' orange

// The bar's own look, set when it is made: the program's style sheet does not
// carry it until then.
const char* const kStyle = R"(
QLabel { color: #15428B; }
QLabel#find_count { color: #3B5A82; }
QLineEdit#find_edit {
  color: #000000;
  background: #FFFFFF;
  border: 1px solid #A5BDDE;
  border-radius: 2px;
  padding: 1px 2px 1px 4px;
}
QLineEdit#find_edit:focus {
  border: 2px solid #15428B;
  padding: 0 1px 0 3px;
}
)";

QToolButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& tip) {
  auto* b = new FlatButton(parent);  // Tab reaches it, Enter presses it
  b->setObjectName(QString::fromLatin1(name));
  b->setProperty("pageButton", true);
  b->setText(text);
  b->setToolTip(tip);
  b->setAccessibleName(tip);
  b->setAutoRaise(true);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

}  // namespace

FindBar::FindBar(QTextBrowser* view, QWidget* parent) : QWidget(parent), view_(view) {
  setObjectName(QStringLiteral("find_bar"));
  setFont(TahomaFont(13));
  setStyleSheet(QString::fromLatin1(kStyle));
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(4);
  auto* prompt = new QLabel(QStringLiteral("Найти:"), this);
  find_edit = new QLineEdit(this);
  find_edit->setObjectName(QStringLiteral("find_edit"));
  find_edit->setAccessibleName(QStringLiteral("Найти"));
  find_edit->setFixedWidth(190);
  find_edit->setMinimumHeight(24);
  prompt->setBuddy(find_edit);
  find_previous = makeButton(this, "find_previous", QStringLiteral("▲"),
                             QStringLiteral("Предыдущее совпадение (Shift+F3)"));
  find_next = makeButton(this, "find_next", QStringLiteral("▼"),
                         QStringLiteral("Следующее совпадение (F3)"));
  find_close =
      makeButton(this, "find_close", QStringLiteral("✕"), QStringLiteral("Закрыть поиск (Esc)"));
  find_count = new QLabel(this);
  find_count->setObjectName(QStringLiteral("find_count"));
  // Room for "999 из 9999" and "не найдено": the bar does not jump as it counts.
  find_count->setMinimumWidth(
      find_count->fontMetrics().horizontalAdvance(QStringLiteral("9999 из 9999")) + 4);
  l->addWidget(prompt);
  l->addWidget(find_edit);
  l->addWidget(find_previous);
  l->addWidget(find_next);
  l->addWidget(find_count);
  l->addWidget(find_close);
  find_edit->installEventFilter(this);

  connect(find_edit, &QLineEdit::textEdited, this, [this] {
    // The present match is the anchor, so a query typed further stays where it is while that place
    // still matches; with no match the search starts from the top of what the view shows.
    const int at = CurrentPosition();
    search(at >= 0 ? at : positionAtTop());
  });
  connect(find_previous, &QToolButton::clicked, this, &FindBar::Previous);
  connect(find_next, &QToolButton::clicked, this, &FindBar::Next);
  connect(find_close, &QToolButton::clicked, this, &FindBar::Close);
  // Hidden explicitly, so showing the parent does not bring the bar up with it.
  hide();
}

int FindBar::CurrentPosition() const { return current_ >= 0 ? matches_[current_] : -1; }

void FindBar::Open() {
  const bool wasOpen = isVisible();
  show();
  find_edit->setFocus(Qt::ShortcutFocusReason);
  find_edit->selectAll();
  // Opened again on the same text: its matches shown again from the view.
  if (!wasOpen && !find_edit->text().isEmpty()) search(positionAtTop());
}

void FindBar::Close() {
  // Asked before hide(), which takes the focus away from a hidden child. Focus that stands
  // elsewhere in the window is left there.
  const bool hadFocus = isAncestorOf(QApplication::focusWidget());
  hide();
  matches_.clear();
  current_ = -1;
  view_->setExtraSelections({});
  find_count->clear();
  if (hadFocus || view_->window()->focusWidget() == nullptr) view_->setFocus(Qt::OtherFocusReason);
}

// The kept text is dropped even while the bar is hidden: search() knows a document only by its
// address, which a later document may get again.
void FindBar::DocumentReplaced() {
  textOf_ = nullptr;
  text_.clear();
  if (isVisible()) Close();
}

void FindBar::Next() {
  if (matches_.empty()) return;
  current_ = (current_ + 1) % MatchCount();
  showCurrent();
}

void FindBar::Previous() {
  if (matches_.empty()) return;
  // MatchCount() is added first because % of a negative number is negative in C++: of 12 matches,
  // 0 goes to 11 and not to -1.
  current_ = (current_ + MatchCount() - 1) % MatchCount();
  showCurrent();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == find_edit && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (key->modifiers() & Qt::ShiftModifier)
        Previous();
      else
        Next();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

int FindBar::positionAtTop() const { return view_->cursorForPosition(QPoint(0, 0)).position(); }

void FindBar::search(int anchor) {
  matches_.clear();
  current_ = -1;
  const QString query = find_edit->text();
  if (!query.isEmpty()) {
    const QTextDocument* document = view_->document();
    // The text is built once per document, not at each key. toPlainText() turns no-break spaces
    // into plain ones, one for one, so a typed space finds them and the positions still hold.
    if (document != textOf_) {
      text_ = document->toPlainText();
      textOf_ = document;
    }
    // Goes on behind each match, so matches do not overlap: "ана" is found once in "анана", at 0.
    // The query is not empty here, so each round moves forward.
    for (qsizetype at = text_.indexOf(query, 0, Qt::CaseInsensitive); at >= 0;
         at = text_.indexOf(query, at + query.size(), Qt::CaseInsensitive))
      matches_.push_back(static_cast<int>(at));
  }
  if (!matches_.empty()) {
    // matches_ is in ascending order, as lower_bound needs. With matches at 10, 40 and 90, anchor
    // 50 picks index 2, and anchor 95 goes round to index 0.
    const auto from = std::lower_bound(matches_.begin(), matches_.end(), anchor);
    current_ = from == matches_.end() ? 0 : static_cast<int>(from - matches_.begin());
  }
  // Before showCurrent(), which moves the last selection made here. With no match this takes the
  // old marks off, and showCount() below still has to report it.
  highlight();
  if (current_ >= 0) showCurrent();
  showCount();
}

void FindBar::highlight() {
  QList<QTextEdit::ExtraSelection> selections;
  const int length = static_cast<int>(find_edit->text().size());
  selections.reserve(static_cast<qsizetype>(matches_.size()) + 1);
  QTextCharFormat match;
  match.setBackground(kMatch);
  QTextCharFormat current;
  current.setBackground(kCurrent);
  // One round more than there are matches: 3 matches give 4 selections, the fourth being the
  // current one again. With no match, CurrentPosition() is -1 and the list stays empty.
  for (int i = 0; i <= MatchCount(); ++i) {
    // The current one last, over the others.
    const int at = i < MatchCount() ? matches_[i] : CurrentPosition();
    if (at < 0) break;
    QTextCursor c(view_->document());
    c.setPosition(at);
    c.setPosition(at + length, QTextCursor::KeepAnchor);
    selections.append({c, i < MatchCount() ? match : current});
  }
  view_->setExtraSelections(selections);
}

void FindBar::showCurrent() {
  // Only the last selection, the current match's, is moved; the others stay as highlight() made
  // them. The length comes from the selection itself.
  QList<QTextEdit::ExtraSelection> selections = view_->extraSelections();
  if (!selections.isEmpty()) {
    QTextCursor& c = selections.last().cursor;
    const int length = c.selectionEnd() - c.selectionStart();
    c.setPosition(CurrentPosition());
    c.setPosition(CurrentPosition() + length, QTextCursor::KeepAnchor);
    view_->setExtraSelections(selections);
  }
  // The view's cursor at the match (no selection of the user's is left over
  // it); scrolled only when the match is out of sight, then to a third of the
  // height, so the lines before it are seen too.
  QScrollBar* bar = view_->verticalScrollBar();
  // setTextCursor() scrolls by itself to show the cursor, so the old scroll position is put back
  // before the match is measured against the visible part.
  const int before = bar->value();
  QTextCursor at(view_->document());
  at.setPosition(CurrentPosition());
  view_->setTextCursor(at);
  bar->setValue(before);
  const QRect shown = view_->viewport()->rect();
  const QRect rect = view_->cursorRect(at);
  // Both rectangles are in viewport coordinates. With a viewport 600 high and a match at 900, the
  // bar moves on by 700 and the match ends up at 200.
  if (rect.top() < shown.top() || rect.bottom() > shown.bottom())
    bar->setValue(bar->value() + rect.top() - shown.height() / 3);
  showCount();
}

void FindBar::showCount() {
  if (find_edit->text().isEmpty())
    find_count->clear();
  else if (matches_.empty())
    find_count->setText(QStringLiteral("не найдено"));
  else
    find_count->setText(QStringLiteral("%1 из %2").arg(current_ + 1).arg(MatchCount()));
}

}  // namespace tarvolin
