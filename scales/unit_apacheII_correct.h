#pragma once
// The APACHE II diagnostic-correction dialog: a tree of diagnostic categories
// whose clicked node writes its weight into the correction box of the
// APACHE II page.

#include <QWidget>
#include <vector>

class QShowEvent;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class Tfrm_apacheII_correct : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_apacheII_correct(QWidget* parent = nullptr);

  QTreeWidget* sTreeView1;
  QToolButton* sSpeedButton1;
  QToolButton* sSpeedButton2;
  QToolButton* sSpeedButton3;

  // Every mouse click in the tree: the selected node's weight into the page.
  void sTreeView1Click();
  void sSpeedButton1Click();
  void sSpeedButton2Click();
  void sSpeedButton3Click();
  void FormShow();

  // The absolute (pre-order) index a tree item stands for, -1 for none.
  static int NodeIndex(const QTreeWidgetItem* item);
  // The item of an absolute index, null outside the tree.
  QTreeWidgetItem* NodeItem(int index) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildTree();
  void collapseTree();
  // Like the native tree, a collapse that hides the selected node selects
  // the collapsed node that now shows in its place.
  void selectVisibleAncestor();

  std::vector<QTreeWidgetItem*> items_;  // by absolute index
  bool placed_ = false;
};
