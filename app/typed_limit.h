#pragma once
// The limit on what the user enters into a text field, kept apart from the
// program's own texts: the program may write a longer text, which the user can
// shorten or get back by undo, but no edit of the user's (typed, pasted,
// dropped or committed by an input method) leaves more characters than the
// limit. The fields consult it from their validators, the one point every
// edit of a QLineEdit passes through.

#include <QSet>
#include <QString>

namespace tarvolin {

class TypedLimit {
 public:
  // 0: no limit.
  void setLength(int length) { length_ = length < 0 ? 0 : length; }
  int length() const { return length_; }

  // Every change of the field's text; `byProgram` for the program's own
  // writes.
  void textShown(const QString& text, bool byProgram);
  // The field's text before the edit being validated.
  const QString& shown() const { return shown_; }

  // Whether the user may change the shown text into `edited`: it fits the
  // limit, only removes characters, or is an undo that brings back a longer
  // text shown since the program's last write. `undoing` is the field's
  // QLineEdit::isRedoAvailable() while it validates: an undo leaves a step to
  // redo, while every typed, pasted, dropped or composed edit first drops the
  // steps ahead of it, so a typed edit can never pass for an undo, whatever
  // texts were shown before. A redo needs no exception: it repeats an edit
  // that was allowed from the very text it starts from.
  bool allows(const QString& edited, bool undoing) const;

 private:
  int length_ = 0;
  QString shown_;
  QSet<QString> restorable_;  // the texts over the limit an undo may bring back
};

}  // namespace tarvolin
