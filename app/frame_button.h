#pragma once
// The flat full-width button of the navigation frames: a 32 x 32 picture
// after a 10-pixel margin, then the caption, 10 pixels after the picture,
// aligned left. QToolButton itself keeps only 4 pixels between the two.

#include "flat_button.h"

namespace tarvolin {

class FrameButton : public FlatButton {
  Q_OBJECT

 public:
  static constexpr int kMargin = 10;
  static constexpr int kPictureSize = 32;
  static constexpr int kGap = 10;
  static constexpr int kCaptionEnd = 2;
  static constexpr int kCaptionLeft = kMargin + kPictureSize + kGap;

  explicit FrameButton(QWidget* parent = nullptr);

  // What paintEvent needs at the button's width: margin, picture, gap and
  // the caption (its letters set closer where that makes it fit), clear of
  // the 1-pixel border.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The button's font, its letters set closer where the caption would
  // not fit into room pixels.
  QFont CaptionFont(int room) const;
};

}  // namespace tarvolin
