#pragma once
// Whether a window shows every text whole: each label, button, field and
// closed list has the room its text needs, each closed scale list shows the
// start of its answer and an ellipsis, and every child stands inside its
// parent. The fit test walks every page and list item with it; the program
// runs it on its own first frame when asked (--check-text-fit), and the
// screenshot tool on every picture it takes.

#include <QString>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tarvolin {

class ElidingComboBox;

class TextFit {
 public:
  // Checks `root` and every visible widget below it, adding what is cut.
  void check(QWidget* root);

  // One line per fault, each said once: where, which text, how it is cut.
  const QStringList& faults() const { return faults_; }

  // The faults as a report: their number, then one per line.
  QString report() const;

  // Adds a fault found by a walk of its own (an open list, a list showing two
  // answers alike).
  void addFault(const QWidget* w, const QString& text, const QString& how);

  // A field shows its number whole.
  void checkEdit(QLineEdit* e);

  // "frm_main/pages_apacheII/apacheII_panel_05/apacheII_label_04 (QLabel)":
  // the named ancestors of a widget, so a fault says where to look.
  static QString pathOf(const QWidget* w);

 private:
  void checkOne(QWidget* w);
  void checkInsideParent(QWidget* w);
  void checkLayout(QWidget* w);
  void checkLabel(QLabel* l);
  void checkButton(QAbstractButton* b);
  void checkElidingList(ElidingComboBox* c);
  void checkList(QComboBox* c);

  QStringList faults_;
};

}  // namespace tarvolin
