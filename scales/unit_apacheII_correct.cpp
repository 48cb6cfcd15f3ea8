/*
 * Lets the user pick a diagnostic category from a tree and copies its weight text to the APACHE II
 * page. The content is built once, on the first show; a later opening only collapses the tree and
 * sets the focus. Clicks and Enter reach sTreeView1Click() through one event filter, and that
 * method reads the selection, not the mouse position. Each item carries its index in the node
 * list, which is the key for the weight lookup. Collapsing may move the selection to a visible
 * ancestor but writes nothing to the page.
 */
#include "unit_apacheII_correct.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "apache_correction.h"
#include "apache_page.h"
#include "button_edit.h"
#include "scale_page.h"
#include "theme.h"
#include "unit_main.h"
#include "window_placement.h"

namespace {

constexpr int kIndexRole = Qt::UserRole;
// The window is 302 high, so a tree of 249 leaves 53 for the button row, 12 of which go to its top
// and bottom margins.
constexpr int kTreeHeight = 249;
constexpr int kIndent = 27;
constexpr int kIconSize = 24;
// Pictures tree_0 to tree_9 are loaded; a node whose icon number lies outside 0 to 9 gets no
// picture.
constexpr int kIconCount = 10;

}  // namespace

Tfrm_apacheII_correct::Tfrm_apacheII_correct(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("frm_apacheII_correct"));
  setWindowTitle(QStringLiteral("Корректировочный индекс"));
  setFont(tarvolin::TahomaFont(13));
  setFixedSize(615, 302);
}

// QWidget::show() goes through this virtual call, so the content exists before the base class
// delivers the show event. showEvent() relies on that, as it uses the tree at once.
void Tfrm_apacheII_correct::setVisible(bool visible) {
  if (visible) ensureContent();
  QWidget::setVisible(visible);
}

void Tfrm_apacheII_correct::ensureContent() {
  // The tree pointer doubles as the "already built" flag; a second pass would add another tree and
  // button row.
  if (sTreeView1) return;
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);

  sTreeView1 = new QTreeWidget(this);
  sTreeView1->setObjectName(QStringLiteral("sTreeView1"));
  sTreeView1->setProperty("correctionTree", true);
  sTreeView1->setHeaderHidden(true);
  sTreeView1->setColumnCount(1);
  sTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
  sTreeView1->setIndentation(kIndent);
  sTreeView1->setIconSize(QSize(kIconSize, kIconSize));
  sTreeView1->setFixedHeight(kTreeHeight);
  // The column is as wide as the widest shown node, never elided: a node
  // longer than the tree is read by scrolling sideways.
  sTreeView1->header()->setStretchLastSection(false);
  sTreeView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  sTreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QPalette palette = sTreeView1->palette();
  palette.setColor(QPalette::Base, tarvolin::kListColor);
  sTreeView1->setPalette(palette);
  buildTree();
  // Any mouse click in the tree picks, also one on an expand box or on the
  // empty part: the selection is settled by the press before the release.
  sTreeView1->viewport()->installEventFilter(this);
  // Enter picks the current node as a click does; moving it picks nothing.
  sTreeView1->installEventFilter(this);
  sTreeView1->setAccessibleName(QStringLiteral("Диагностическая категория"));
  // Covers a node the user closes by hand; the collapse button goes through collapseTree(), which
  // settles the selection itself.
  connect(sTreeView1, &QTreeWidget::itemCollapsed, this,
          &Tfrm_apacheII_correct::selectVisibleAncestor);
  l->addWidget(sTreeView1);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(6, 6, 6, 6);
  buttons->setSpacing(6);
  sSpeedButton1 = tarvolin::MakePageButton(this, "sSpeedButton1", QStringLiteral("Развернуть"),
                                           QStringLiteral("ind_down"));
  sSpeedButton2 = tarvolin::MakePageButton(this, "sSpeedButton2", QStringLiteral("Свернуть"),
                                           QStringLiteral("ind_up"));
  sSpeedButton3 = tarvolin::MakePageButton(this, "sSpeedButton3", QStringLiteral("Закрыть"),
                                           QStringLiteral("exit"));
  buttons->addWidget(sSpeedButton1);
  buttons->addWidget(sSpeedButton2);
  buttons->addStretch(1);
  buttons->addWidget(sSpeedButton3);
  l->addLayout(buttons);

  connect(sSpeedButton1, &QToolButton::clicked, this, &Tfrm_apacheII_correct::sSpeedButton1Click);
  connect(sSpeedButton2, &QToolButton::clicked, this, &Tfrm_apacheII_correct::sSpeedButton2Click);
  connect(sSpeedButton3, &QToolButton::clicked, this, &Tfrm_apacheII_correct::sSpeedButton3Click);
}

// Turns the flat node list into a tree in one pass. items_ gets one entry per node in list order,
// so items_[i] and the role value i stand for the same node; skipping a node would break that
// match. The items belong to the tree widget, and items_ only points at them.
void Tfrm_apacheII_correct::buildTree() {
  const auto nodes = tarvolin::CorrectionNodes();
  items_.clear();
  items_.reserve(nodes.size());
  // The same picture when selected: without its own selected form the style
  // tints it with the highlight colour.
  QIcon icons[kIconCount];
  for (int i = 0; i < kIconCount; ++i) {
    const QString path = tarvolin::IconPath(QStringLiteral("tree_%1").arg(i));
    icons[i].addFile(path, QSize(), QIcon::Normal);
    icons[i].addFile(path, QSize(), QIcon::Selected);
  }
  // A parent index that is negative or not smaller than i makes the node top-level, so items_ is
  // read only at places already filled. For i = 5, parent 3 nests the node under items_[3], while
  // parent 5 or -1 does not nest it.
  for (size_t i = 0; i < nodes.size(); ++i) {
    const tarvolin::CorrectionNode& node = nodes[i];
    // Pre-order: a parent always comes before its children.
    QTreeWidgetItem* item = node.parent >= 0 && static_cast<size_t>(node.parent) < i
                                ? new QTreeWidgetItem(items_[node.parent])
                                : new QTreeWidgetItem(sTreeView1);
    // The byte length is passed along, so the text needs no terminating zero.
    item->setText(0, QString::fromUtf8(node.text.data(), static_cast<qsizetype>(node.text.size())));
    if (node.icon >= 0 && node.icon < kIconCount) item->setIcon(0, icons[node.icon]);
    item->setData(0, kIndexRole, static_cast<int>(i));
    // Replaces the default item flags, which would also allow dragging, dropping and checking.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    items_.push_back(item);
  }
}

// A null item and an item whose role holds no number both give -1; the ok flag tells a real index
// 0 from a failed conversion.
int Tfrm_apacheII_correct::NodeIndex(const QTreeWidgetItem* item) {
  if (!item) return -1;
  bool ok = false;
  const int index = item->data(0, kIndexRole).toInt(&ok);
  return ok ? index : -1;
}

// Until the first show items_ is empty, so any index gives null.
QTreeWidgetItem* Tfrm_apacheII_correct::NodeItem(int index) const {
  return index >= 0 && static_cast<size_t>(index) < items_.size() ? items_[index] : nullptr;
}

// With no selection, an empty weight text, no main window or no page, the correction field keeps
// its old text.
void Tfrm_apacheII_correct::sTreeView1Click() {
  const QList<QTreeWidgetItem*> selected = sTreeView1->selectedItems();
  if (selected.isEmpty()) return;
  const std::string text = tarvolin::CorrectionWeightText(NodeIndex(selected.first()));
  tarvolin::ApachePage* page =
      frm_main ? tarvolin::ApachePageOf(frm_main->pages_apacheII) : nullptr;
  if (text.empty() || !page) return;
  page->apacheII_cmb_15->setText(QString::fromStdString(text));
}

void Tfrm_apacheII_correct::sSpeedButton1Click() { sTreeView1->expandAll(); }

void Tfrm_apacheII_correct::sSpeedButton2Click() { collapseTree(); }

void Tfrm_apacheII_correct::sSpeedButton3Click() { close(); }

void Tfrm_apacheII_correct::FormShow() { collapseTree(); }

// With every node closed, the ancestor search ends at the top level, so a selected grandchild
// gives way to its root.
void Tfrm_apacheII_correct::collapseTree() {
  sTreeView1->collapseAll();
  selectVisibleAncestor();
}

void Tfrm_apacheII_correct::selectVisibleAncestor() {
  const QList<QTreeWidgetItem*> selected = sTreeView1->selectedItems();
  if (selected.isEmpty()) return;
  QTreeWidgetItem* shown = selected.first();
  // The climb goes on to the root, so the last closed ancestor found, the outermost, wins. With C
  // inside B inside A and C selected, closing only B selects B; if A is closed too, A is selected,
  // since B is hidden as well.
  for (QTreeWidgetItem* p = shown->parent(); p; p = p->parent())
    if (!p->isExpanded()) shown = p;
  if (shown != selected.first()) sTreeView1->setCurrentItem(shown);
}

// Key presses arrive at the tree and mouse events at its viewport, which is why both are watched.
// Returning true keeps the event from the tree, so Enter does nothing beyond the pick.
bool Tfrm_apacheII_correct::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == sTreeView1 && type == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      sTreeView1Click();
      return true;
    }
  }
  if (watched != sTreeView1->viewport() ||
      (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
       type != QEvent::MouseButtonDblClick))
    return QWidget::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  // Only a left release picks, so a right click may move the selection without writing. The pick
  // comes before the return below, so a release over the empty part still writes the selected
  // node's weight although the tree never receives that event.
  if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) sTreeView1Click();
  // The native tree keeps its selection when the empty part is clicked; the
  // item view would clear it, and the next click there would write nothing.
  return !sTreeView1->indexAt(mouse->position().toPoint()).isValid();
}

void Tfrm_apacheII_correct::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;  // restored from the task bar, not shown anew
  // Centring happens on the first opening only, so later openings do not undo a move by the user.
  if (!placed_) {
    tarvolin::CenterOnScreen(*this);
    placed_ = true;
  }
  // Runs after the base handler on each real opening, so an earlier selection is lifted to its
  // top-level node.
  FormShow();
  // Opened like a drop-down: the keyboard starts in the tree.
  sTreeView1->setFocus(Qt::OtherFocusReason);
}
