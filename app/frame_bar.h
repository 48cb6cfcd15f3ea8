#pragma once
// The navigation bar: an accordion of groups under 40-pixel titles. Opening a
// group creates its frame through the group's create-frame callback; closing
// destroys it. At rest at most one group is open; opening and closing are
// animated, and title clicks during an animation are ignored.

#include <QIcon>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <functional>
#include <vector>

class QToolButton;
class QVariantAnimation;

namespace tarvolin {

class FrameBar : public QScrollArea {
  Q_OBJECT

 public:
  enum class GroupState { Closed, Opening, Open, Closing };
  using CreateFrame = std::function<QWidget*()>;

  explicit FrameBar(QWidget* parent = nullptr);
  ~FrameBar() override;

  // Title objectName is "<objectName of the bar>Items<N>".
  void addGroup(const QString& title, const QIcon& icon, CreateFrame createFrame);

  int groupCount() const { return static_cast<int>(groups_.size()); }
  GroupState state(int group) const;
  QWidget* frame(int group) const;
  QToolButton* title(int group) const;
  bool isAnimating() const;

  // What a click on the title of the group does.
  void clickTitle(int group);

  // Closes every open group with the closing animation and returns when the
  // bar is at rest with all groups closed and every frame destroyed. Pending
  // events are processed meanwhile.
  void collapseAll();

  void setAnimationDuration(int ms);

  static constexpr int kTitleHeight = 40;

 signals:
  void arranged();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Releases what the style keeps for a destroyed frame's widgets.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Group {
    QToolButton* title = nullptr;
    QWidget* holder = nullptr;  // clips the frame while it grows or shrinks
    QPointer<QWidget> frame;
    GroupState state = GroupState::Closed;
    CreateFrame create;
    int startHeight = 0;  // holder height when the animation started
  };

  void openFrame(Group& g);
  static void chainAfterTitle(QWidget* title, QWidget* frame);
  void destroyFrame(Group& g);
  void startAnimation();
  void finishAnimation();
  void arrange();
  int fullFrameHeight(const Group& g) const;
  void waitForRest();

  QWidget* content_ = nullptr;
  QVariantAnimation* animation_ = nullptr;
  std::vector<Group> groups_;
  double progress_ = 1.0;
};

}  // namespace tarvolin
