#include <QLineEdit>
#include <QSet>
#include <QStyleOptionSpinBox>

#include "integer_spin_edit.h"
#include "main_window_fixture.h"
#include "unit_minicalcs.h"

namespace {

// A field whose style option the test can read.
class ProbeSpinEdit : public tarvolin::IntegerSpinEdit {
 public:
  using IntegerSpinEdit::initStyleOption;
  using IntegerSpinEdit::IntegerSpinEdit;
};

class MiniCalcsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    clickTitle(2);
    frame_ = qobject_cast<Tform_minicalcs*>(bar()->frame(2));
    ASSERT_NE(frame_, nullptr);
  }
  template <typename T = QWidget>
  T* in(const char* name) const {
    return frame_->findChild<T*>(QString::fromLatin1(name));
  }
  // Replaces a field's text by typing, as a user would.
  void type(const char* field, const QString& digits) {
    auto* f = in<tarvolin::IntegerSpinEdit>(field);
    ASSERT_NE(f, nullptr) << field;
    f->setFocus();
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClicks(f, digits);
  }
  QString press(const char* button, const char* bar) {
    QTest::mouseClick(in<QToolButton>(button), Qt::LeftButton);
    return in<QLabel>(bar)->text();
  }
  Tform_minicalcs* frame_ = nullptr;
};

TEST_F(MiniCalcsTest, StartsWithTheDefaultsAndEmptyResults) {
  EXPECT_EQ(in<QLabel>("sPanel6")->text(), "Среднее АД");
  EXPECT_EQ(in<QLabel>("sPanel5")->text(), "Индекс оксигенации");
  EXPECT_EQ(in<QLabel>("sPanel9")->text(), "Шкала ком Глазго");
  EXPECT_EQ(in<QLabel>("sPanel12")->text(), "ЧСС скорректированное");
  EXPECT_EQ(in<QLabel>("sPanel15")->text(), "(A-a)O2 градиент");
  for (const char* bar : {"sPanel2", "sPanel4", "sPanel8", "sPanel11", "sPanel14"})
    EXPECT_EQ(in<QLabel>(bar)->text(), "") << bar;
  for (const char* f : {"sSpinEdit1", "sSpinEdit2", "sSpinEdit3", "sSpinEdit5", "sSpinEdit6",
                        "sSpinEdit7", "sSpinEdit8", "sSpinEdit9", "sSpinEdit11"})
    EXPECT_EQ(in<tarvolin::IntegerSpinEdit>(f)->text(), "0") << f;
  EXPECT_EQ(in<tarvolin::IntegerSpinEdit>("sSpinEdit4")->text(), "21");
  EXPECT_EQ(in<tarvolin::IntegerSpinEdit>("sSpinEdit10")->text(), "21");
  EXPECT_EQ(in<QComboBox>("gcs_cmb_01")->currentText(), "открывание глаз");
  EXPECT_EQ(text("sSpeedButton1"), "Считать");
}

// Five buttons read "Считать"; a screen reader tells them apart by name.
TEST_F(MiniCalcsTest, EachComputeButtonIsNamedForItsCalculator) {
  QSet<QString> names;
  for (const char* button :
       {"sSpeedButton1", "sSpeedButton2", "sSpeedButton3", "sSpeedButton4", "sSpeedButton5"}) {
    const QString name = in<QToolButton>(button)->accessibleName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Считать: "))) << button;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 5);
  EXPECT_EQ(in<QToolButton>("sSpeedButton1")->accessibleName(), "Считать: Среднее АД");
}

TEST_F(MiniCalcsTest, EachButtonComputesOnlyItsOwnBlock) {
  EXPECT_EQ(press("sSpeedButton1", "sPanel2"), "0,00");
  EXPECT_EQ(press("sSpeedButton5", "sPanel14"), "149,73");
  EXPECT_EQ(press("sSpeedButton4", "sPanel11"), "err");
  EXPECT_EQ(press("sSpeedButton2", "sPanel8"), "err");
  EXPECT_EQ(press("sSpeedButton3", "sPanel4"), "0,00");
  // A changed input does nothing until its button is pressed.
  type("sSpinEdit1", "120");
  EXPECT_EQ(in<QLabel>("sPanel2")->text(), "0,00");
}

struct Block {
  std::vector<std::pair<const char*, const char*>> fields;
  const char* button;
  const char* bar;
  const char* result;
};

TEST_F(MiniCalcsTest, WorkedValues) {
  const Block blocks[] = {
      {{{"sSpinEdit1", "120"}, {"sSpinEdit2", "80"}}, "sSpeedButton1", "sPanel2", "93,33"},
      {{{"sSpinEdit3", "80"}, {"sSpinEdit4", "40"}}, "sSpeedButton3", "sPanel4", "200,00"},
      {{{"sSpinEdit3", "95"}, {"sSpinEdit4", "21"}}, "sSpeedButton3", "sPanel4", "452,38"},
      {{{"sSpinEdit4", "0"}}, "sSpeedButton3", "sPanel4", "err"},
      {{{"sSpinEdit5", "100"}, {"sSpinEdit6", "10"}, {"sSpinEdit7", "120"}, {"sSpinEdit11", "80"}},
       "sSpeedButton4",
       "sPanel11",
       "10,71"},
      {{{"sSpinEdit10", "21"}, {"sSpinEdit9", "90"}, {"sSpinEdit8", "40"}},
       "sSpeedButton5",
       "sPanel14",
       "19,73"},
  };
  for (const Block& b : blocks) {
    for (const auto& [field, value] : b.fields) type(field, QString::fromLatin1(value));
    EXPECT_EQ(press(b.button, b.bar), QString::fromUtf8(b.result)) << b.button;
  }
}

TEST_F(MiniCalcsTest, GlasgowBlockSumsItsThreeLists) {
  struct Case {
    int e, m, v;
    const char* result;
  };
  const Case cases[] = {{2, 2, 2, "12"}, {1, 1, 1, "15"}, {4, 6, 5, "3"}, {1, 0, 1, "err"}};
  for (const Case& c : cases) {
    in<QComboBox>("gcs_cmb_01")->setCurrentIndex(c.e);
    in<QComboBox>("gcs_cmb_02")->setCurrentIndex(c.m);
    in<QComboBox>("gcs_cmb_03")->setCurrentIndex(c.v);
    EXPECT_EQ(press("sSpeedButton2", "sPanel8"), c.result);
  }
}

TEST_F(MiniCalcsTest, ATypedValueIsUsedUntilTheFieldLosesTheFocus) {
  type("sSpinEdit4", "");  // empty reads as the minimum, 21
  EXPECT_EQ(press("sSpeedButton3", "sPanel4"), "0,00");
  type("sSpinEdit3", "600");  // beyond 500, used as typed while focused
  type("sSpinEdit4", "100");
  in<tarvolin::IntegerSpinEdit>("sSpinEdit4")->setFocus();
  type("sSpinEdit3", "600");
  EXPECT_EQ(press("sSpeedButton3", "sPanel4"), "600,00");
  EXPECT_TRUE(in<QWidget>("sSpinEdit3")->hasFocus());  // the button takes no focus
  in<QWidget>("sSpinEdit4")->setFocus();
  EXPECT_EQ(in<tarvolin::IntegerSpinEdit>("sSpinEdit3")->text(), "500");
  EXPECT_EQ(press("sSpeedButton3", "sPanel4"), "500,00");
}

TEST_F(MiniCalcsTest, ReopeningTheGroupShowsAFreshFrame) {
  type("sSpinEdit1", "120");
  press("sSpeedButton1", "sPanel2");
  clickTitle(2);
  clickTitle(2);
  frame_ = qobject_cast<Tform_minicalcs*>(bar()->frame(2));
  ASSERT_NE(frame_, nullptr);
  EXPECT_EQ(in<tarvolin::IntegerSpinEdit>("sSpinEdit1")->text(), "0");
  EXPECT_EQ(in<QLabel>("sPanel2")->text(), "");
}

TEST_F(MiniCalcsTest, AReopenedFrameSharesTheIconsOfTheFirst) {
  // Each opening builds a new frame; its pictures must come from the one
  // shared icon per name, or every opening parses and caches them anew.
  const qint64 first = in<QToolButton>("sSpeedButton1")->icon().cacheKey();
  clickTitle(2);
  clickTitle(2);
  frame_ = qobject_cast<Tform_minicalcs*>(bar()->frame(2));
  ASSERT_NE(frame_, nullptr);
  EXPECT_EQ(in<QToolButton>("sSpeedButton1")->icon().cacheKey(), first);
  EXPECT_EQ(in<QToolButton>("sSpeedButton2")->icon().cacheKey(), first);
}

TEST_F(MiniCalcsTest, SpinFieldsDrawWithOneSharedPalette) {
  // The style sheet gives every field a palette of its own, and Fusion keeps
  // its spin-box pictures under the palette's cache key: fields drawing with
  // their own palettes would add pictures for every frame built anew.
  ProbeSpinEdit a(frame_);
  ProbeSpinEdit b(frame_);
  a.ensurePolished();
  b.ensurePolished();
  ASSERT_NE(a.palette().cacheKey(), b.palette().cacheKey());
  QStyleOptionSpinBox optionA;
  QStyleOptionSpinBox optionB;
  a.initStyleOption(&optionA);
  b.initStyleOption(&optionB);
  EXPECT_EQ(optionA.palette.cacheKey(), optionB.palette.cacheKey());
  // Drawn in the field's own colours, the style sheet's selection colour too.
  EXPECT_EQ(optionA.palette, a.palette());
  EXPECT_EQ(optionA.palette.color(QPalette::Highlight), QColor(0x15, 0x42, 0x8B));
}

}  // namespace
