/*
 * Keeps a state for each group and lays the whole bar out again from those states. A title click
 * sets the new states and starts the animation; its values go to progress_, which arrange() turns
 * into heights. When the animation finishes, closing groups lose their holder and frame and
 * opening ones become open. States must therefore be set before startAnimation() is called, and a
 * frame lives from the click that opens its group to the end of the closing animation.
 */
#include "frame_bar.h"

#include <QEventLoop>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVariantAnimation>

#include "accessibility.h"
#include "flat_button.h"
#include "style_sheet_entries.h"

namespace tarvolin {

FrameBar::FrameBar(QWidget* parent) : QScrollArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setTracking(true);
  // arrange() sizes content_ itself, so the scroll area must not.
  setWidgetResizable(false);
  setFrameShape(QFrame::NoFrame);
  // The bar is no Tab stop of its own; its titles and frame buttons are.
  setFocusPolicy(Qt::NoFocus);
  content_ = new QWidget;
  content_->setObjectName(QStringLiteral("frame_bar_content"));
  setWidget(content_);

  animation_ = new QVariantAnimation(this);
  animation_->setStartValue(0.0);
  animation_->setEndValue(1.0);
  animation_->setDuration(180);
  animation_->setEasingCurve(QEasingCurve::InOutQuad);
  connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    progress_ = v.toDouble();
    arrange();
  });
  connect(animation_, &QVariantAnimation::finished, this, &FrameBar::finishAnimation);
}

FrameBar::~FrameBar() {
  animation_->stop();
  // Frames go while the bar's members still exist; left to the base class, they would be destroyed
  // after them.
  for (Group& g : groups_) delete g.frame.data();
}

void FrameBar::addGroup(const QString& text, const QIcon& icon, CreateFrame createFrame) {
  Group g;
  const int index = groupCount();
  g.title = new FlatButton(content_);
  // The bar needs its objectName before groups are added: with "nav", the third title becomes
  // "navItems2".
  g.title->setObjectName(QStringLiteral("%1Items%2").arg(objectName()).arg(index));
  g.title->setProperty("barTitle", true);
  g.title->setText(text);
  g.title->setIcon(icon);
  g.title->setIconSize(QSize(32, 32));
  g.title->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  g.title->setAutoRaise(false);
  g.title->setCursor(Qt::PointingHandCursor);
  g.title->show();
  g.create = std::move(createFrame);
  // The click carries the index because a pointer into groups_ would dangle once push_back() moves
  // the vector.
  connect(g.title, &QToolButton::clicked, this, [this, index] { clickTitle(index); });
  groups_.push_back(std::move(g));
  arrange();
}

// at() throws for a group index out of range, while clickTitle() ignores one.
FrameBar::GroupState FrameBar::state(int group) const { return groups_.at(group).state; }

QWidget* FrameBar::frame(int group) const { return groups_.at(group).frame.data(); }

QToolButton* FrameBar::title(int group) const { return groups_.at(group).title; }

bool FrameBar::isAnimating() const {
  for (const Group& g : groups_)
    if (g.state == GroupState::Opening || g.state == GroupState::Closing) return true;
  return false;
}

void FrameBar::setAnimationDuration(int ms) { animation_->setDuration(std::max(ms, 1)); }

void FrameBar::clickTitle(int group) {
  if (group < 0 || group >= groupCount() || isAnimating()) return;
  Group& target = groups_[group];
  if (target.state == GroupState::Open) {
    target.state = GroupState::Closing;
  } else {
    // The open group closes in the same run that opens the target, so one shrinks as the other
    // grows.
    for (Group& g : groups_)
      if (g.state == GroupState::Open) g.state = GroupState::Closing;
    openFrame(target);
    target.state = GroupState::Opening;
  }
  startAnimation();
}

void FrameBar::openFrame(Group& g) {
  g.holder = new QWidget(content_);
  g.holder->setObjectName(QStringLiteral("frame_bar_holder"));
  QWidget* frame = g.create ? g.create() : nullptr;
  // Without a callback, or when it returns null, the group still opens, with an empty frame.
  if (!frame) frame = new QWidget;
  frame->setParent(g.holder);
  // Must follow setParent(): setTabOrder() links only widgets of the same window.
  chainAfterTitle(g.title, frame);
  g.frame = frame;
  g.startHeight = 0;
  g.holder->resize(viewport()->width(), 0);
  frame->show();
  g.holder->show();
}

void FrameBar::chainAfterTitle(QWidget* title, QWidget* frame) {
  // A frame made without a parent joins the window's Tab chain at its end,
  // after the pages; Tab reaches its controls right under its title instead.
  QList<QWidget*> controls;
  // The controls are collected first because setTabOrder() relinks the chain being walked.
  for (QWidget* w = frame->nextInFocusChain(); w != frame && frame->isAncestorOf(w);
       w = w->nextInFocusChain()) {
    // A child that its parent names as focus proxy is skipped; the parent is listed instead if it
    // takes Tab.
    const bool proxyOfParent = w->parentWidget() && w->parentWidget()->focusProxy() == w;
    if ((w->focusPolicy() & Qt::TabFocus) && !proxyOfParent) controls << w;
  }
  QWidget* previous = title;
  for (QWidget* w : controls) {
    QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void FrameBar::destroyFrame(Group& g) {
  if (g.holder) {
    // Off the widget tree at once; deleted when control returns to the loop,
    // since the frame's own handler may be on the stack.
    g.holder->hide();
    g.holder->setParent(nullptr);
    g.holder->installEventFilter(this);
    g.holder->deleteLater();
  }
  // Cleared at once, though the widgets live until the deferred deletion, so arrange() skips the
  // group and frame() returns null.
  g.holder = nullptr;
  g.frame = nullptr;
}

bool FrameBar::eventFilter(QObject* watched, QEvent* event) {
  // Only a destroyed frame's holder is watched; it is deleted right after.
  if (event->type() == QEvent::DeferredDelete && watched->isWidgetType())
    ReleaseStyleSheetEntries(static_cast<QWidget*>(watched));
  return QScrollArea::eventFilter(watched, event);
}

void FrameBar::startAnimation() {
  // Read before arrange() changes the heights: a closing group shrinks from its present height.
  for (Group& g : groups_)
    if (g.holder) g.startHeight = g.holder->height();
  progress_ = 0.0;
  arrange();
  // start() does nothing on a running animation, so it is stopped first.
  animation_->stop();
  animation_->start();
}

void FrameBar::finishAnimation() {
  for (Group& g : groups_) {
    if (g.state == GroupState::Closing) {
      destroyFrame(g);
      g.state = GroupState::Closed;
    } else if (g.state == GroupState::Opening) {
      g.state = GroupState::Open;
    }
  }
  progress_ = 1.0;
  // Comes after the states have settled, because the signal it emits is what lets waitForRest()
  // return.
  arrange();
}

int FrameBar::fullFrameHeight(const Group& g) const {
  // A 600-pixel viewport with 5 groups leaves 600 - 5 * 40 = 400. A frame that needs 450 gets 450,
  // and the bar scrolls.
  const int free = viewport()->height() - groupCount() * kTitleHeight;
  const int needed = g.frame ? g.frame->minimumSizeHint().height() : 0;
  return std::max({free, needed, 0});
}

void FrameBar::arrange() {
  const int width = viewport()->width();
  int y = 0;
  for (Group& g : groups_) {
    g.title->setGeometry(0, y, width, kTitleHeight);
    const bool open = g.state == GroupState::Open || g.state == GroupState::Opening;
    if (g.title->property("open").toBool() != open) {
      g.title->setProperty("open", open);
      // Style sheet rules on a dynamic property take effect after a repolish; the test above
      // spares that on steps where nothing changed.
      g.title->style()->unpolish(g.title);
      g.title->style()->polish(g.title);
      g.title->update();
      // A screen reader hears the group open or close on its title.
      NotifyExpandedChanged(g.title);
    }
    y += kTitleHeight;
    if (!g.holder) continue;
    const int full = fullFrameHeight(g);
    int h = full;
    // With full at 400 and progress_ at 0.25, an opening holder is 100 high, and a closing one
    // that started at 400 is 300.
    if (g.state == GroupState::Opening) h = static_cast<int>(full * progress_);
    if (g.state == GroupState::Closing) h = static_cast<int>(g.startHeight * (1.0 - progress_));
    g.holder->setGeometry(0, y, width, h);
    if (g.frame) g.frame->setGeometry(0, 0, width, full);
    y += h;
  }
  content_->resize(width, std::max(y, viewport()->height()));
  emit arranged();
}

void FrameBar::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  arrange();
}

void FrameBar::waitForRest() {
  if (!isAnimating()) return;
  QEventLoop loop;
  // With the loop as context, the connection ends with it, so the captured reference cannot
  // outlive the loop.
  connect(this, &FrameBar::arranged, &loop, [this, &loop] {
    if (!isAnimating()) loop.quit();
  });
  loop.exec();
}

void FrameBar::collapseAll() {
  // A group still Opening would be missed below, where only Open ones are set to close.
  waitForRest();
  bool any = false;
  for (Group& g : groups_) {
    if (g.state == GroupState::Open) {
      g.state = GroupState::Closing;
      any = true;
    }
  }
  if (any) {
    startAnimation();
    waitForRest();
  }
}

}  // namespace tarvolin
