// What a screen reader finds: every focusable control of every page and
// window has a name and the role of its kind; indicators say their state;
// result changes are announced.
#include "accessibility.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTreeView>
#include <QTreeWidget>

#include "apache_page.h"
#include "button_edit.h"
#include "main_window_fixture.h"
#include "skin_kinds.h"
#include "unit_about.h"
#include "unit_apacheII_correct.h"
#include "unit_rules.h"

namespace {

// The role each kind of control must report, most derived kind first.
QAccessible::Role expectedRole(const QWidget* w) {
  if (qobject_cast<const QRadioButton*>(w)) return QAccessible::RadioButton;
  if (qobject_cast<const QToolButton*>(w)) return QAccessible::Button;
  if (qobject_cast<const QComboBox*>(w)) return QAccessible::ComboBox;
  if (qobject_cast<const QAbstractSpinBox*>(w)) return QAccessible::SpinBox;
  if (qobject_cast<const QLineEdit*>(w)) return QAccessible::EditableText;
  if (qobject_cast<const QTreeView*>(w)) return QAccessible::Tree;
  // Qt reads a read-only document as static text.
  if (qobject_cast<const QTextBrowser*>(w)) return QAccessible::StaticText;
  return QAccessible::NoRole;
}

class AccessibilityTest : public MainWindowTest {
 protected:
  // Every control of `window` that Tab can reach, shown or disabled: named,
  // with its role. Returns how many were checked.
  static int checkControls(QWidget* window, const QString& where) {
    int checked = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window)) continue;
      // A spin field's inner line edit is the field itself to the reader.
      if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
      const std::string id = (where + QLatin1Char('/') + w->objectName() + QLatin1Char(' ') +
                              QLatin1String(w->metaObject()->className()))
                                 .toStdString();
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
      if (!iface) {
        ADD_FAILURE() << id << ": no accessible interface";
        continue;
      }
      EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty()) << id << ": no name";
      // A list's name is its current item: its caption comes by a relation,
      // or by its own name and description where it has no caption to show.
      if (qobject_cast<QComboBox*>(w)) {
        const bool related = captionOf(w) != iface->text(QAccessible::Name);
        const bool described =
            !w->accessibleName().isEmpty() && !iface->text(QAccessible::Description).isEmpty();
        EXPECT_TRUE(related || described) << id << ": a list without a caption";
      }
      const QAccessible::Role role = expectedRole(w);
      EXPECT_NE(role, QAccessible::NoRole) << id << ": a kind of control this test does not know";
      EXPECT_EQ(iface->role(), role) << id;
      EXPECT_TRUE(iface->state().focusable) << id;
      if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        EXPECT_TRUE(iface->state().checkable) << id;
        EXPECT_EQ(iface->state().checked, radio->isChecked()) << id;
      }
      ++checked;
    }
    return checked;
  }

  static QString nameOf(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
  }

  // The caption a reader gives a control: its related label's name (Qt on
  // Linux names a list by its current item and relates its caption), else
  // its own name.
  static QString captionOf(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface) return QString();
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
      if (label && !label->text(QAccessible::Name).isEmpty()) return label->text(QAccessible::Name);
    return iface->text(QAccessible::Name);
  }

  void openPage(int group, const char* button, int index) {
    if (bar()->state(group) != tarvolin::FrameBar::GroupState::Open) clickTitle(group);
    click(button);
    ASSERT_EQ(frm_main->PageIndex(), index);
  }
};

TEST_F(AccessibilityTest, EveryFocusableControlOfEveryPageAndFrameHasANameAndItsRole) {
  EXPECT_GE(checkControls(frm_main, "start"), 5);  // three titles, About, Exit
  struct Page {
    int group;
    const char* button;
    int index;
    int controls;  // at least: the page's inputs and buttons
  };
  const Page pagesToCheck[] = {
      {0, "btn_apache2", 6, 18},   {0, "btn_gcs", 1, 6},        {0, "btn_nihss", 5, 18},
      {0, "btn_mods", 3, 9},       {0, "btn_saps", 4, 18},      {0, "btn_sofa", 2, 9},
      {1, "sSpeedButton2", 7, 16}, {1, "sSpeedButton1", 8, 25},
  };
  for (const Page& p : pagesToCheck) {
    SCOPED_TRACE(p.button);
    openPage(p.group, p.button, p.index);
    EXPECT_GE(checkControls(frm_main, QString::fromLatin1(p.button)), p.controls + 3);
  }
  // The mini-calculators' frame: 14 fields, 3 lists, 5 buttons.
  clickTitle(2);
  EXPECT_GE(checkControls(frm_main, "minicalcs"), 22);
}

TEST_F(AccessibilityTest, EveryFocusableControlOfTheOtherWindowsHasANameAndItsRole) {
  openPage(0, "btn_gcs", 1);
  click("gsc_btn_rules");
  ASSERT_TRUE(frm_rules->isVisible());
  EXPECT_EQ(checkControls(frm_rules, "frm_rules"), 2);
  frm_rules->close();

  openPage(0, "btn_apache2", 6);
  tarvolin::ApachePageOf(frm_main->pages_apacheII)->apacheII_cmb_15->buttonAction()->trigger();
  ASSERT_TRUE(frm_apacheII_correct->isVisible());
  EXPECT_EQ(checkControls(frm_apacheII_correct, "frm_apacheII_correct"), 4);
  EXPECT_EQ(nameOf(frm_apacheII_correct->sTreeView1), "Диагностическая категория");
  frm_apacheII_correct->close();

  frm_main->main_aboutClick();
  ASSERT_TRUE(frm_about->isVisible());
  EXPECT_EQ(checkControls(frm_about, "frm_about"), 2);
  frm_about->close();
}

// The doses fields and lists read as their captions say, the mode buttons
// as radio buttons (the page, not Qt, keeps each pair exclusive).
TEST_F(AccessibilityTest, DosesInputsReadAsTheirCaptions) {
  openPage(1, "sSpeedButton2", 7);
  const std::pair<const char*, const char*> cases[] = {
      {"calc_edit_01", "Концентрация, %"},     {"calc_edit_02", "Объем, ml"},
      {"calc_edit_03", "Количество, mg"},      {"calc_edit_04", "Растворитель, ml"},
      {"calc_edit_05", "Растворитель, ml"},    {"calc_edit_06", "Масса тела, кг"},
      {"calc_edit_07", "Необходимая доза"},    {"calc_edit_08", "Текущая скорость"},
      {"calc_cmb_01", "Необходимая доза"},     {"calc_cmb_02", "Текущая скорость"},
      {"calc_radio_01", "Препарат (раствор)"}, {"calc_radio_04", "Расчет дозы по скорости"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(captionOf(find(name)), expected) << name;

  // The state follows a switch of the pair.
  auto* radio2 = find<QRadioButton>("calc_radio_02");
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(radio2);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::RadioButton);
  EXPECT_FALSE(iface->state().checked);
  ASSERT_NE(iface->actionInterface(), nullptr);
  iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(radio2->isChecked());
  EXPECT_TRUE(iface->state().checked);
  EXPECT_FALSE(find<QRadioButton>("calc_radio_01")->isChecked());
  EXPECT_TRUE(find("calc_edit_03")->isEnabled());  // the same as a click
}

TEST_F(AccessibilityTest, AcidBaseFieldsReadAsTheirCaptionsAndIndicatorsAsTheirState) {
  openPage(1, "sSpeedButton1", 8);
  const std::pair<const char*, const char*> fields[] = {
      {"kos_edit_01", "pH"},
      {"kos_edit_02", "Натрий плазмы [mmol/l]"},
      {"kos_edit_03", "Хлор плазмы [mmol/l]"},
      {"kos_edit_04", "pCO2 [mmHg]"},
      {"kos_edit_06", "BB (buffer base) [mmol/l]"},
      {"kos_edit_10", "AG (anion gap) [mmol/l]"},
      {"kos_edit_11", "Масса тела, кг"},
      {"kos_cmb_01", "Концентрация натрия гидрокарбоната"},
  };
  for (const auto& [name, expected] : fields) EXPECT_EQ(captionOf(find(name)), expected) << name;
  EXPECT_EQ(find("kos_radio_04")->accessibleDescription(), "BB (buffer base) [mmol/l]");

  // pH below, inside and above its range; the name follows the picture.
  auto* ph = find<QAbstractSpinBox>("kos_edit_01");
  auto* indicator = find<QLabel>("kos_image_04");
  const std::pair<const char*, const char*> states[] = {
      {"7,10", "ниже нормы"}, {"7,40", "норма"}, {"7,60", "выше нормы"}};
  for (const auto& [typed, expected] : states) {
    ph->setFocus();
    ph->selectAll();
    QTest::keyClicks(ph, typed);
    EXPECT_EQ(nameOf(indicator), expected) << typed;
    const QString picture = indicator->property("indicator").toString();
    EXPECT_EQ(picture, expected == QStringLiteral("норма")        ? "norm"
                       : expected == QStringLiteral("выше нормы") ? "up"
                                                                  : "down")
        << typed;
  }
}

// Each result label whose text changes is announced once, with the new text
// as its name; a recompute that changes nothing announces nothing.
TEST_F(AccessibilityTest, ResultChangesAreAnnounced) {
  QList<QObject*> announced;
  tarvolin::SetAnnouncementObserver([&](QObject* o) { announced << o; });
  openPage(0, "btn_gcs", 1);
  announced.clear();
  auto* eye = find<QComboBox>("gcs_cmb_01");
  auto* points = find<QLabel>("gsc_panel_03");
  eye->setCurrentIndex(1);
  EXPECT_EQ(announced, (QList<QObject*>{points}));
  EXPECT_EQ(nameOf(points), points->text());
  announced.clear();
  frm_main->RecomputeGcs();
  EXPECT_TRUE(announced.isEmpty());

  // The total once every list is rated.
  find<QComboBox>("gcs_cmb_02")->setCurrentIndex(1);
  find<QComboBox>("gcs_cmb_03")->setCurrentIndex(1);
  auto* result = find<QLabel>("gcs_label_res");
  EXPECT_TRUE(announced.contains(result));
  EXPECT_EQ(nameOf(result), result->text());

  // The calculators announce through the same place.
  openPage(1, "sSpeedButton2", 7);
  announced.clear();
  auto* concentration = find<QAbstractSpinBox>("calc_edit_01");
  concentration->setFocus();
  concentration->selectAll();
  QTest::keyClicks(concentration, "1");
  QTest::keyClick(concentration, Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "10");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_FALSE(announced.isEmpty());
  for (QObject* o : announced)
    EXPECT_TRUE(qobject_cast<tarvolin::CalcResult*>(o)) << o->objectName().toStdString();
  tarvolin::SetAnnouncementObserver(nullptr);
}

}  // namespace
