#pragma once
// A select-only drop-down list whose closed box writes the selected item
// elided at its end ("более или равно 160 мм…"), so the start of an answer,
// where its range stands, stays readable and a cut is never silent. The open
// list shows every item whole.

#include "select_list.h"

namespace tarvolin {

class ElidingComboBox : public SelectList {
  Q_OBJECT

 public:
  explicit ElidingComboBox(QWidget* parent = nullptr);

  // The selected item's text as the closed box writes it.
  QString shownText() const;
  // The width the closed box has for that text.
  int textRoom() const;
  // The text room at which every answer shows the start it is read by: a
  // range up to its first number, and enough to tell it from every other
  // answer (the whole answer where it is the start of another).
  int keptStartWidth() const;
  // How many characters of `answer` are its range up to its first number
  // ("более или равно 160", "от 3,5"): the start a physician reads it by,
  // which the box never cuts. 0 for an answer that starts with no range.
  static qsizetype RangeStartLength(const QString& answer);
  // What the box needs beside its text room (frame, arrow).
  int chromeWidth() const { return width() - textRoom(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Pixels the selected item stands right of the box's text start.
  virtual int currentIndent() const { return 0; }
};

}  // namespace tarvolin
