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
#include <memory>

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
      // A list is named by its caption, not by its answer, and gives its
      // answer as its value and its text (what Orca reads as the answer).
      if (auto* list = qobject_cast<QComboBox*>(w)) {
        if (list->accessibleName().isEmpty()) {
          EXPECT_NE(iface->text(QAccessible::Name), list->currentText()) << id;
        }
        EXPECT_EQ(iface->text(QAccessible::Value), list->currentText()) << id;
        EXPECT_NE(iface->textInterface(), nullptr) << id;
        if (iface->textInterface()) {
          EXPECT_EQ(iface->textInterface()->text(0, -1), list->currentText()) << id;
        }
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
      {"calc_edit_01", "Концентрация, %"},
      {"calc_edit_02", "Объем, ml"},
      {"calc_edit_03", "Количество, mg"},
      {"calc_edit_04", "Растворитель лиофилизата, ml"},
      {"calc_edit_05", "Растворитель для разведения, ml"},
      {"calc_edit_06", "Масса тела, кг"},
      {"calc_edit_07", "Необходимая доза, mkg/kg/min"},
      {"calc_edit_08", "Текущая скорость, ml/h"},
      {"calc_cmb_01", "Единица необходимой дозы"},
      {"calc_cmb_02", "Единица текущей скорости"},
      {"calc_radio_01", "Препарат (раствор)"},
      {"calc_radio_04", "Расчет дозы по скорости"},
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
      {"kos_edit_06", "BB (buffer base) [mmol/l], измеренное значение"},
      {"kos_radio_03", "BB (buffer base) [mmol/l]"},
      {"kos_radio_04", "BB (buffer base) [mmol/l], расчетный"},
      {"kos_edit_10", "AG (anion gap) [mmol/l], измеренное значение"},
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

  // A change of state is spoken with the indicator's caption, once.
  QStringList spoken;
  tarvolin::SetSpeechObserver([&](const QString& text) { spoken << text; });
  const std::unique_ptr<void, void (*)(void*)> unobserve(
      &spoken, [](void*) { tarvolin::SetSpeechObserver(nullptr); });
  ph->selectAll();
  QTest::keyClicks(ph, "7,3");
  QCoreApplication::processEvents();
  spoken.clear();
  QTest::keyClicks(ph, "8");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !spoken.isEmpty(); }, 5000));
  QCoreApplication::processEvents();
  EXPECT_EQ(spoken, QStringList{"pH: норма"});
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
  EXPECT_EQ(nameOf(points), "Баллы: " + points->text());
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

namespace {

// Panels are groupings (Qt's frame is taken for a window that is not active,
// and a screen reader ignores focus inside it), named by their heading
// where they have one; their decorative pictures are left out; the main
// window is a frame; the bar titles are expandable and follow the bar.
TEST_F(AccessibilityTest, PanelsAreGroupingsWindowsFramesAndTitlesFollowTheBar) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(frm_main);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);

  openPage(1, "sSpeedButton1", 8);
  int panels = 0;
  for (QFrame* panel : frm_main->findChildren<QFrame*>()) {
    if (!qobject_cast<tarvolin::SoftPanel*>(panel) && !qobject_cast<tarvolin::HeaderPanel*>(panel))
      continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Grouping) << panel->objectName().toStdString();
    for (int i = 0; i < iface->childCount(); ++i) {
      auto* label = qobject_cast<QLabel*>(iface->child(i)->object());
      EXPECT_FALSE(label && label->text().isEmpty() && !label->pixmap().isNull() &&
                   label->accessibleName().isEmpty())
          << panel->objectName().toStdString() << ": a decorative picture in the tree";
      EXPECT_EQ(iface->indexOfChild(iface->child(i)), i);
    }
    ++panels;
  }
  EXPECT_GE(panels, 5);
  EXPECT_EQ(nameOf(find("kos_panel_12")), "Основные данные");

  openPage(1, "sSpeedButton2", 7);
  EXPECT_EQ(nameOf(find("calc_panel_11")), "Раствор");
  EXPECT_EQ(nameOf(find("calc_panel_16")), "Пациент");

  // The title of the open group "Разное" is expanded, the others not.
  for (int group = 0; group < bar()->groupCount(); ++group) {
    QAccessibleInterface* title = QAccessible::queryAccessibleInterface(bar()->title(group));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->role(), QAccessible::Button);
    EXPECT_TRUE(title->state().expandable) << group;
    EXPECT_EQ(title->state().expanded, group == 1) << group;
  }
  clickTitle(1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return atRest(); }, 5000));
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(bar()->title(1))->state().expanded);
}

// No two controls or results of the calculators share a name; the dose and
// the rate are named with the unit their list beside them sets.
TEST_F(AccessibilityTest, CalculatorNamesAreDistinctAndFollowTheUnit) {
  const std::pair<int, const char*> pages[] = {{7, "sSpeedButton2"}, {8, "sSpeedButton1"}};
  for (const auto& [index, button] : pages) {
    openPage(1, button, index);
    QWidget* page = frm_main->pages->currentWidget();
    QHash<QString, QString> owners;
    for (QWidget* w : page->findChildren<QWidget*>()) {
      const bool result = qobject_cast<tarvolin::CalcResult*>(w) ||
                          qobject_cast<tarvolin::KosValue*>(w) ||
                          qobject_cast<tarvolin::ResultLabel*>(w);
      if (!result && !(w->focusPolicy() & Qt::TabFocus)) continue;
      if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
      const QString name = captionOf(w);
      EXPECT_FALSE(owners.contains(name))
          << name.toStdString() << ": " << w->objectName().toStdString() << " and "
          << owners.value(name).toStdString();
      owners.insert(name, w->objectName());
    }
  }
  openPage(1, "sSpeedButton2", 7);
  find<QComboBox>("calc_cmb_01")->setCurrentIndex(3);
  EXPECT_EQ(captionOf(find("calc_edit_07")), "Необходимая доза, mg/min");
  find<QComboBox>("calc_cmb_02")->setCurrentIndex(1);
  EXPECT_EQ(captionOf(find("calc_edit_08")), "Текущая скорость, gut/min");
  // A result is named by its spoken caption, its value and unit.
  EXPECT_EQ(nameOf(find("calc_panel_18")), "Скорость введения: 0,00 ml/h");
}

// What is spoken: once per key, the answer of the list that has the focus
// first, then only the results that changed, each with its caption; a page
// button (Clear) changes results quietly.
TEST_F(AccessibilityTest, EachChangeIsSpokenOnceWithItsCaption) {
  QStringList spoken;
  tarvolin::SetSpeechObserver([&](const QString& text) { spoken << text; });
  // The observer goes with the list it fills, however the test ends.
  const std::unique_ptr<void, void (*)(void*)> unobserve(
      &spoken, [](void*) { tarvolin::SetSpeechObserver(nullptr); });
  const auto saidOnce = [&](const QStringList& expected) {
    return QTest::qWaitFor([&] { return !spoken.isEmpty(); }, 5000) &&
           (QCoreApplication::processEvents(), spoken == expected);
  };
  openPage(0, "btn_gcs", 1);
  QCoreApplication::processEvents();
  spoken.clear();
  auto* eye = find<QComboBox>("gcs_cmb_01");
  eye->setFocus();
  QTest::keyClick(eye, Qt::Key_Down);
  EXPECT_TRUE(saidOnce({"самостоятельное. Баллы: 4"})) << spoken.join('|').toStdString();

  // The total with the third answer.
  find<QComboBox>("gcs_cmb_02")->setCurrentIndex(1);
  auto* verbal = find<QComboBox>("gcs_cmb_03");
  verbal->setFocus();
  QCoreApplication::processEvents();
  spoken.clear();
  QTest::keyClick(verbal, Qt::Key_Down);
  EXPECT_TRUE(saidOnce({"правильные ответы. Баллы: 5. Оценка по GCS: 15 баллов (ясное сознание)"}))
      << spoken.join('|').toStdString();

  // Clear from its button: nothing is spoken.
  spoken.clear();
  auto* clear = find<QToolButton>("gsc_btn_clear");
  clear->setFocus();
  QTest::keyClick(clear, Qt::Key_Space);
  QCoreApplication::processEvents();
  EXPECT_TRUE(spoken.isEmpty()) << spoken.join('|').toStdString();

  // Doses: one key in a field speaks the results it changed, with caption,
  // value and unit, and not the ones it left.
  openPage(1, "sSpeedButton2", 7);
  auto* concentration = find<QAbstractSpinBox>("calc_edit_01");
  concentration->setFocus();
  concentration->selectAll();
  QTest::keyClicks(concentration, "1");
  auto* volume = find<QAbstractSpinBox>("calc_edit_02");
  volume->setFocus();
  volume->selectAll();
  QTest::keyClicks(volume, "10");
  QCoreApplication::processEvents();
  spoken.clear();
  QTest::keyClicks(volume, "0");
  EXPECT_TRUE(
      saidOnce({"Количество препарата: 1000,00 mg. Количество препарата: 1E06 mkg. "
                "Объем раствора: 100,00 ml"}))
      << spoken.join('|').toStdString();
}

}  // namespace
