// The painted glow of the large effect labels: light around the text, not
// beyond the blur's reach, and made anew when the text changes.
#include "glow_label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QVBoxLayout>
#include <QWidget>

#include "theme.h"

namespace tarvolin {
namespace {

class GlowLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.setStyleSheet(
        QStringLiteral("QWidget { background: #000000; }"
                       "QLabel { background: transparent; color: #000080; }"));
    window_.resize(300, 60);
    label_ = new GlowLabel(QStringLiteral("I"), &window_);
    label_->setFont(TahomaFont(24));
    label_->setGeometry(0, 0, 300, 60);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setContentsMargins(20, 0, 0, 0);
  }
  // The brightest red channel in a column band: the text is dark blue, the
  // background black, so red comes from the white glow alone.
  int glowIn(const QImage& image, int fromX, int toX) const {
    int best = 0;
    for (int x = fromX; x < toX; ++x)
      for (int y = 0; y < image.height(); ++y) best = std::max(best, qRed(image.pixel(x, y)));
    return best;
  }
  QWidget window_;
  GlowLabel* label_ = nullptr;
};

TEST_F(GlowLabelTest, GlowsAroundTheTextOnlyAndFollowsANewText) {
  const QImage one = window_.grab().toImage();
  EXPECT_GT(glowIn(one, 15, 40), 100) << "no glow around the text";
  EXPECT_EQ(glowIn(one, 0, 8), 0) << "glow beyond the blur's reach on the left";
  EXPECT_EQ(glowIn(one, 60, 300), 0) << "glow beyond the blur's reach on the right";

  label_->setText(QStringLiteral("IIIIIIIIIIII"));
  const QImage many = window_.grab().toImage();
  EXPECT_GT(glowIn(many, 90, 110), 100) << "the glow did not follow the new text";
  EXPECT_EQ(glowIn(many, 200, 300), 0);
}

}  // namespace
}  // namespace tarvolin
