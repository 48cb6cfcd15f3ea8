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

  // The tree and the buttons are built when the window is first shown; null
  // until then.
  QTreeWidget* sTreeView1 = nullptr;
  QToolButton* sSpeedButton1 = nullptr;
  QToolButton* sSpeedButton2 = nullptr;
  QToolButton* sSpeedButton3 = nullptr;

  // Every mouse click in the tree: the selected node's weight into the page.
  void sTreeView1Click();
  void sSpeedButton1Click();
  void sSpeedButton2Click();
  void sSpeedButton3Click();
  void FormShow();
  // Builds the content before the window is first shown, however it is shown.
  void setVisible(bool visible) override;

  // The absolute (pre-order) index a tree item stands for, -1 for none.
  static int NodeIndex(const QTreeWidgetItem* item);
  // The item of an absolute index, null outside the tree.
  QTreeWidgetItem* NodeItem(int index) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ensureContent();
  void buildTree();
  void collapseTree();
  // Like the native tree, a collapse that hides the selected node selects
  // the collapsed node that now shows in its place.
  void selectVisibleAncestor();

  std::vector<QTreeWidgetItem*> items_;  // by absolute index
  bool placed_ = false;
};
