#pragma once
// A select-only drop-down list whose popup is built when it first opens.
// QComboBox builds its popup window (a frame, a list view, scrollers) as soon
// as its size policy is set or its view is asked for; a page of lists that
// may never open paid for every popup when it was built. The popup settings
// are kept here and applied on the first showPopup().

#include <QComboBox>

class QAbstractItemView;

namespace tarvolin {

class SelectList : public QComboBox {
  Q_OBJECT

 public:
  explicit SelectList(QWidget* parent = nullptr);

  // The closed list is as wide as `length` characters and an icon
  // (AdjustToMinimumContentsLengthWithIcon); that size is computed here the
  // way QComboBox computes it until the popup exists.
  void setContentsLengthWithIcon(int length);
  // The open list shows its items unelided and is at least as wide as its
  // widest item plus `margin`.
  void setPopupFitsItems(int margin);

  // The size QComboBox gives with AdjustToContents: the widest item whole.
  // Computed here, since setting that policy would build the popup.
  virtual QSize contentsSizeHint() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  void showPopup() override;

  // Builds the popup with its settings now (for a look at the open list).
  void preparePopup();

 protected:
  // Called once the popup exists, before its width is fitted to the items:
  // what a subclass sets on the popup's view (its delegate).
  virtual void popupCreated(QAbstractItemView* view);

 private:
  bool withIconPolicyPending() const;
  QSize withIconSizeHint() const;
  // The end of QComboBox's size computation: a line's (or an icon's) height,
  // then the style's frame and arrow around the text width.
  QSize finishSizeHint(int textWidth, bool hasIcon) const;

  bool withIcon_ = false;
  int popupMargin_ = -1;  // < 0: the popup keeps Qt's defaults
  bool prepared_ = false;
};

}  // namespace tarvolin
