#include "typed_limit.h"

#include <algorithm>

namespace tarvolin {
namespace {

// True when `after` is `before` with one run of characters taken out.
bool removesOnly(const QString& before, const QString& after) {
  if (after.size() >= before.size()) return after == before;
  qsizetype prefix = 0;
  while (prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  qsizetype suffix = 0;
  const qsizetype rest = after.size() - prefix;
  while (suffix < rest && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  return prefix + suffix == after.size();
}

}  // namespace

void TypedLimit::textShown(const QString& text, bool byProgram) {
  // Undo never reaches back past a program write (QLineEdit::setText clears
  // the history), so neither does what may be restored.
  if (byProgram) restorable_.clear();
  if (length_ > 0 && text.size() > length_) restorable_.insert(text);
  shown_ = text;
}

bool TypedLimit::allows(const QString& edited, bool undoing) const {
  if (length_ == 0 || edited.size() <= length_) return true;
  return removesOnly(shown_, edited) || (undoing && restorable_.contains(edited));
}

}  // namespace tarvolin
