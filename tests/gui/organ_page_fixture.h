#pragma once
// A scale page with six numbered lists, opened through the navigation bar as
// a user would, and the few moves the SOFA and MODS II tests share.

#include <QComboBox>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <array>
#include <cstdlib>

#include "main_window_fixture.h"

using Indices = std::array<int, 6>;

class OrganPageTest : public MainWindowTest {
 protected:
  // prefix "sofa", the frame button "btn_sofa", the page index 2 and the
  // points panels in list order.
  OrganPageTest(const char* prefix, const char* button, int pageIndex, QStringList pointsPanels)
      : prefix_(QString::fromLatin1(prefix)),
        button_(button),
        pageIndex_(pageIndex),
        pointsPanels_(std::move(pointsPanels)) {}

  void SetUp() override {
    MainWindowTest::SetUp();
    openPage();
  }
  void openPage() {
    if (bar()->state(0) != tarvolin::FrameBar::GroupState::Open) clickTitle(0);
    click(button_);
    ASSERT_EQ(frm_main->PageIndex(), pageIndex_);
  }

  // List n, 1 to 6.
  QComboBox* list(int n) const {
    return find<QComboBox>(QStringLiteral("%1_cmb_0%2").arg(prefix_).arg(n).toLatin1());
  }
  // Picks an item the way a user does: focus the list, step with the arrows.
  void pick(int n, int index) {
    QComboBox* c = list(n);
    ASSERT_NE(c, nullptr);
    c->setFocus();
    const int steps = index - c->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
      QTest::keyClick(c, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(c->currentIndex(), index);
  }
  void pickAll(const Indices& indices) {
    for (int n = 1; n <= 6; ++n) pick(n, indices[n - 1]);
  }
  QStringList panels() const {
    QStringList out;
    for (const QString& p : pointsPanels_) out << text(p.toLatin1());
    return out;
  }
  bool hasFocus(int n) const { return list(n)->hasFocus(); }

  // The width the closed list has for its text.
  static int textRoom(QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = false;
    return c->style()
        ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
        .width();
  }

  const QStringList kDashes{"-", "-", "-", "-", "-", "-"};

 private:
  QString prefix_;
  const char* button_;
  int pageIndex_;
  QStringList pointsPanels_;
};
