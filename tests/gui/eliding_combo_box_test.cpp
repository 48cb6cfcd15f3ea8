// The closed scale list: the selected answer whole where it fits, else its
// start and an ellipsis within the box, the open list as wide as its widest
// answer.
#include "eliding_combo_box.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>
#include <memory>

#include "grouped_combo_box.h"

namespace tarvolin {
namespace {

const QString kLong = QStringLiteral("более или равно 160 мм рт. ст.");
const QString kShort = QStringLiteral("от 70");

template <typename Box>
std::unique_ptr<Box> makeBox(int width) {
  auto box = std::make_unique<Box>();
  box->addItem(kShort);
  box->addItem(kLong);
  box->resize(width, 24);
  return box;
}

TEST(ElidingComboBoxTest, ShowsWhatFitsWholeAndElidesTheRestAtItsEnd) {
  const auto box = makeBox<ElidingComboBox>(140);
  EXPECT_EQ(box->shownText(), kShort);
  box->setCurrentIndex(1);
  const QString shown = box->shownText();
  ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  EXPECT_TRUE(kLong.startsWith(shown.chopped(1))) << shown.toStdString();
  EXPECT_GT(shown.size(), 5);
  EXPECT_LE(box->fontMetrics().horizontalAdvance(shown), box->textRoom());
  // Widened, the box shows the answer whole.
  box->resize(box->fontMetrics().horizontalAdvance(kLong) + 80, 24);
  EXPECT_EQ(box->shownText(), kLong);
}

TEST(ElidingComboBoxTest, AnIndentedAnswerHasLessRoom) {
  const auto box = makeBox<GroupedComboBox>(200);
  box->addGroupedItem(kLong, QIcon(), 1);
  box->setCurrentIndex(1);
  const int flat = box->textRoom();
  box->setCurrentIndex(2);
  EXPECT_EQ(flat - box->textRoom(), GroupedItemDelegate::kIndentStep);
}

// Sized to the room it asks for, the box keeps each answer's range whole and
// tells answers apart that differ only late; one pixel less cuts one of them.
TEST(ElidingComboBoxTest, KeptStartWidthKeepsRangesAndTellsAnswersApart) {
  ElidingComboBox box;
  const QStringList answers = {QStringLiteral("нет оценки"),
                               QStringLiteral("правильно отвечает на 2 вопроса"),
                               QStringLiteral("правильно отвечает на 1 вопрос"),
                               QStringLiteral("более или равно 200 мм рт. ст.")};
  box.addItems(answers);
  box.resize(300, 24);
  const int room = box.keptStartWidth();
  box.resize(room + box.chromeWidth(), 24);
  ASSERT_EQ(box.textRoom(), room);
  const QStringList starts = {answers[0], QStringLiteral("правильно отвечает на 2"),
                              QStringLiteral("правильно отвечает на 1"),
                              QStringLiteral("более или равно 200")};
  for (int i = 0; i < answers.size(); ++i) {
    box.setCurrentIndex(i);
    EXPECT_TRUE(box.shownText().startsWith(starts[i])) << box.shownText().toStdString();
  }
  box.resize(box.width() - 1, 24);
  bool cut = false;
  for (int i = 0; i < answers.size(); ++i) {
    box.setCurrentIndex(i);
    cut = cut || !box.shownText().startsWith(starts[i]);
  }
  EXPECT_TRUE(cut);
}

TEST(ElidingComboBoxTest, OpenListShowsTheWidestAnswerWhole) {
  const auto box = makeBox<ElidingComboBox>(80);
  box->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
  box->showPopup();
  EXPECT_GE(box->view()->width(), box->fontMetrics().horizontalAdvance(kLong));
  box->hidePopup();
}

}  // namespace
}  // namespace tarvolin
