/*
 * Builds the dose calculator page and connects it to the main form. The page's constructor lays
 * out six groups of inputs and result labels, and setupCalcPage then ties their signals to the
 * form's slots. A changed field or list leads to RecomputeDoses, which reads the inputs and the
 * texts now shown, lets UpdateDosesTexts revise those texts and writes them back. The labels are
 * thus the store of the last results, and no copy is kept beside them. Two pairs of radio buttons
 * choose which input groups are enabled, and showing the page first resets it through the Clear
 * action.
 */
#include "doses_page.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <span>
#include <utility>

#include "accessibility.h"
#include "calculator_records.h"
#include "decimal_spin_edit.h"
#include "page_parts.h"
#include "record_menu.h"
#include "scale_page.h"
#include "skin_kinds.h"
#include "theme.h"
#include "unit_main.h"

namespace tarvolin {
namespace {

// Fields, lists and results are fixed to this height and captions take it as their minimum, so the
// cells of a grid row line up.
constexpr int kRowHeight = 26;
constexpr int kFieldWidth = 80;
// Captions of the wider left groups and of the right ones.
constexpr int kLeftLabels = 114;
constexpr int kRightLabels = 108;
// Room for six integer digits and the longest unit ("400000,00 mkg/ml").
constexpr int kResultMinWidth = 116;
constexpr int kPercentWidth = 96;  // "1000,00 %" at most

// The result panels and the text each of them shows.
struct ResultBinding {
  // Both members are pointers to members, so one constant table serves any page and any set of
  // texts; a row takes effect only when applied to an object.
  QLabel* DosesPage::*panel;
  std::string DosesTexts::*text;
};

// texts() and showTexts() both walk this table, so a result panel without a row would be neither
// read nor written. The order of rows does not matter to them, but each row must pair a panel with
// its own text.
constexpr ResultBinding kResults[] = {
    {&DosesPage::calc_panel_03, &DosesTexts::calc_panel_03},
    {&DosesPage::calc_panel_04, &DosesTexts::calc_panel_04},
    {&DosesPage::calc_panel_05, &DosesTexts::calc_panel_05},
    {&DosesPage::calc_panel_06, &DosesTexts::calc_panel_06},
    {&DosesPage::calc_panel_08, &DosesTexts::calc_panel_08},
    {&DosesPage::calc_panel_09, &DosesTexts::calc_panel_09},
    {&DosesPage::calc_panel_10, &DosesTexts::calc_panel_10},
    {&DosesPage::calc_panel_12, &DosesTexts::calc_panel_12},
    {&DosesPage::calc_panel_13, &DosesTexts::calc_panel_13},
    {&DosesPage::calc_panel_14, &DosesTexts::calc_panel_14},
    {&DosesPage::calc_panel_15, &DosesTexts::calc_panel_15},
    {&DosesPage::calc_panel_18, &DosesTexts::calc_panel_18},
    {&DosesPage::calc_panel_19, &DosesTexts::calc_panel_19},
    {&DosesPage::calc_panel_25, &DosesTexts::calc_panel_25},
    {&DosesPage::calc_panel_21, &DosesTexts::calc_panel_21},
    {&DosesPage::calc_panel_22, &DosesTexts::calc_panel_22},
    {&DosesPage::calc_panel_23, &DosesTexts::calc_panel_23},
    {&DosesPage::calc_panel_24, &DosesTexts::calc_panel_24},
};

// A framed group: every control is a direct child of the frame, so switching
// the group reaches all of them. Row 0 holds the icon and the heading.
QFrame* makeGroup(QWidget* parent, const char* name, int labelColumn, QGridLayout*& grid) {
  // The new grid is handed back through the reference parameter. The constructor reuses one
  // pointer for all groups, so everything that belongs to a group has to be placed before the next
  // call replaces it.
  auto* frame = new tarvolin::CalcGroup(parent);
  frame->setObjectName(QString::fromLatin1(name));
  grid = new QGridLayout(frame);
  grid->setContentsMargins(4, 4, 4, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(6);
  grid->setColumnMinimumWidth(0, labelColumn);
  return frame;
}

// The icon in the group's top-left corner followed by its heading.
QHBoxLayout* headingRow(QFrame* group, QGridLayout* grid, const char* iconName, const char* picture,
                        QWidget* heading, int span) {
  // The picture and the heading have the group as parent and the row is only a layout, so they
  // remain direct children of the frame. The row is returned so that a caller can append to it;
  // whatever is added lands after the stretch, at the right edge.
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  row->addWidget(MakePicture(group, iconName, QString::fromLatin1(picture), 32));
  row->addWidget(heading);
  row->addStretch(1);
  grid->addLayout(row, 0, 0, 1, span);
  return row;
}

QLabel* makeCaption(QFrame* group, const char* name, const char* text, bool heading = false) {
  const QString caption = QString::fromUtf8(text);
  // The cast gives both branches of the conditional one type, since pointers to two different
  // label classes have no common type by themselves.
  QLabel* l = heading ? static_cast<QLabel*>(new CalcHeading(caption, group))
                      : new CaptionLabel(caption, group);
  l->setObjectName(QString::fromLatin1(name));
  if (heading) l->setFont(TahomaFont(13, true));
  l->setMinimumHeight(kRowHeight);
  return l;
}

QRadioButton* makeRadio(QFrame* group, const char* name, const char* text) {
  auto* r = new ModeRadioButton(QString::fromUtf8(text), group);
  r->setObjectName(QString::fromLatin1(name));
  r->setProperty("calcHeading", true);
  r->setFont(TahomaFont(13, true));
  // The pair sits in two panels; the click handlers keep it exclusive.
  r->setAutoExclusive(false);
  return r;
}

// The minimum of 0 and the two decimals are the same for each field; the range, step and length
// differ. A length of 8 just holds "10000,00", the widest maximum in use, while the body mass
// field passes 3, enough for "500".
DecimalSpinEdit* makeField(QFrame* group, const char* name, double maximum, double step,
                           int maxLength) {
  auto* e = new DecimalSpinEdit(group);
  e->setObjectName(QString::fromLatin1(name));
  e->setMinimum(0);
  e->setMaximum(maximum);
  e->setStep(step);
  e->setDecimals(2);
  e->setMaxLength(maxLength);
  e->setText(QStringLiteral("0"));
  e->setFixedSize(kFieldWidth, kRowHeight);
  return e;
}

// inputs() passes on only the chosen index, so the order of the items carries their meaning. A
// string_view need not end in a zero byte, which is why the length goes to fromUtf8 with the data.
QComboBox* makeList(QFrame* group, const char* name, std::span<const std::string_view> items) {
  auto* c = new QComboBox(group);
  c->setObjectName(QString::fromLatin1(name));
  c->setEditable(false);
  for (std::string_view item : items)
    c->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  c->setCurrentIndex(0);
  c->setFixedHeight(kRowHeight);
  return c;
}

// The stock's percentage beside the lyophilisate's heading: kPercentWidth
// wide where there is room, and down to its widest text where a font sets
// the headings wider (Windows' Tahoma Bold is wider than the synthetic bold
// drawn elsewhere), so that the right column fits the window.
class PercentResult : public tarvolin::CalcResult {
 public:
  using CalcResult::CalcResult;
  // The hint does not depend on the current text, so a new result does not shift the heading row.
  QSize sizeHint() const override { return {kPercentWidth, kRowHeight}; }
  QSize minimumSizeHint() const override {
    const QMargins m = contentsMargins();
    const int widest =
        fontMetrics().horizontalAdvance(QStringLiteral("1000,00 %")) + m.left() + m.right();
    // The minimum is capped at the preferred width. If the widest text with its margins takes 88
    // pixels the label may shrink to 88; if it takes 110 the minimum stays at 96.
    return {std::min(widest, kPercentWidth), kRowHeight};
  }
};

// Results may outgrow their panel with extreme inputs: the panel then cuts
// the text instead of widening the page beyond the window.
QLabel* makeResult(QFrame* group, const char* name, tarvolin::CalcResult* made = nullptr) {
  // A caller may hand in a label of a derived class, which must already have the group as its
  // parent, because only the label made here is given one.
  QLabel* l = made ? made : new tarvolin::CalcResult(group);
  l->setObjectName(QString::fromLatin1(name));
  l->setFont(TahomaFont(13, true));
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Ignored drops the text's own width from the layout, so the column's stretch and the minimum
  // width below decide how wide the panel gets.
  l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  l->setMinimumWidth(kResultMinWidth);
  l->setFixedHeight(kRowHeight);
  MakeSelectable(l);
  return l;
}

}  // namespace

// The page wires only what it can do alone: tab order, accessible names and the record menu.
// Nothing here starts a recompute, since those connections are made in setupCalcPage after the
// object exists. All the widgets have the page or one of its groups as parent and are deleted with
// it.
DosesPage::DosesPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pages_calc"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  outer->setSpacing(6);

  calc_panel_01 = MakeHeaderPanel(this, "calc_panel_01", "calc_label_01", "calc_label_02",
                                  QStringLiteral("DC"), QStringLiteral("Doses Calculator"),
                                  QStringLiteral("Калькулятор доз препаратов"));
  // Only the panel is returned by the helper, so its labels are looked up by object name. The
  // names must match those passed above, or findChild gives null; record() later needs both labels
  // for the title.
  calc_label_01 = calc_panel_01->findChild<QLabel*>(QStringLiteral("calc_label_01"));
  calc_label_02 = calc_panel_01->findChild<QLabel*>(QStringLiteral("calc_label_02"));
  outer->addWidget(calc_panel_01);

  // Points at the grid of the group being built, and each makeGroup call below moves it on to the
  // next one.
  QGridLayout* g = nullptr;

  // Solution: concentration and volume, the drug mass and the concentration.
  calc_panel_02 = makeGroup(this, "calc_panel_02", kLeftLabels, g);
  calc_radio_01 = makeRadio(calc_panel_02, "calc_radio_01", "Препарат (раствор)");
  headingRow(calc_panel_02, g, "calc_image_01", "flasks", calc_radio_01, 4);
  calc_image_01 = calc_panel_02->findChild<QLabel*>(QStringLiteral("calc_image_01"));
  calc_label_03 = makeCaption(calc_panel_02, "calc_label_03", "Концентрация, %");
  calc_edit_01 = makeField(calc_panel_02, "calc_edit_01", 100, 0.01, 8);
  calc_panel_03 = makeResult(calc_panel_02, "calc_panel_03");
  calc_panel_05 = makeResult(calc_panel_02, "calc_panel_05");
  calc_label_04 = makeCaption(calc_panel_02, "calc_label_04", "Объем, ml");
  calc_edit_02 = makeField(calc_panel_02, "calc_edit_02", 500, 0.1, 8);
  calc_panel_04 = makeResult(calc_panel_02, "calc_panel_04");
  calc_panel_06 = makeResult(calc_panel_02, "calc_panel_06");
  g->addWidget(calc_label_03, 1, 0);
  g->addWidget(calc_edit_01, 1, 1);
  g->addWidget(calc_panel_03, 1, 2);
  g->addWidget(calc_panel_05, 1, 3);
  g->addWidget(calc_label_04, 2, 0);
  g->addWidget(calc_edit_02, 2, 1);
  g->addWidget(calc_panel_04, 2, 2);
  g->addWidget(calc_panel_06, 2, 3);
  // Both result columns get the same stretch and share the width left over by the caption and the
  // field.
  g->setColumnStretch(2, 1);
  g->setColumnStretch(3, 1);
  // Row 3 is empty and takes the surplus height when the neighbouring group is taller, which keeps
  // the rows above it together at the top. The other groups do the same with the row after their
  // last one.
  g->setRowStretch(3, 1);

  // Lyophilisate: mass and solvent, the stock concentration.
  calc_panel_07 = makeGroup(this, "calc_panel_07", kRightLabels, g);
  calc_radio_02 = makeRadio(calc_panel_07, "calc_radio_02", "Препарат (лиофилизат)");
  // The row is kept because the percentage panel joins it further down, once that panel has been
  // made and resized.
  QHBoxLayout* heading =
      headingRow(calc_panel_07, g, "calc_image_02", "lab_tubes", calc_radio_02, 3);
  calc_image_02 = calc_panel_07->findChild<QLabel*>(QStringLiteral("calc_image_02"));
  calc_panel_08 = makeResult(calc_panel_07, "calc_panel_08", new PercentResult(calc_panel_07));
  calc_label_05 = makeCaption(calc_panel_07, "calc_label_05", "Количество, mg");
  calc_edit_03 = makeField(calc_panel_07, "calc_edit_03", 10000, 0.1, 8);
  calc_panel_09 = makeResult(calc_panel_07, "calc_panel_09");
  calc_label_06 = makeCaption(calc_panel_07, "calc_label_06", "Растворитель, ml");
  calc_edit_04 = makeField(calc_panel_07, "calc_edit_04", 1000, 1, 8);
  calc_panel_10 = makeResult(calc_panel_07, "calc_panel_10");
  // Beside the radio, so that the long heading does not widen the columns.
  calc_panel_08->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // makeResult set 116 here, and an explicit minimum takes precedence over minimumSizeHint(). Zero
  // removes it, so that the hint of PercentResult counts again.
  calc_panel_08->setMinimumWidth(0);  // its minimumSizeHint
  heading->addWidget(calc_panel_08, 0, Qt::AlignVCenter);
  g->addWidget(calc_label_05, 1, 0);
  g->addWidget(calc_edit_03, 1, 1);
  g->addWidget(calc_panel_09, 1, 2);
  g->addWidget(calc_label_06, 2, 0);
  g->addWidget(calc_edit_04, 2, 1);
  g->addWidget(calc_panel_10, 2, 2);
  g->setColumnStretch(2, 1);
  g->setRowStretch(3, 1);

  // Dilution of the stock with more solvent.
  calc_panel_11 = makeGroup(this, "calc_panel_11", kLeftLabels, g);
  calc_label_07 = makeCaption(calc_panel_11, "calc_label_07", "Раствор", true);
  // The heading spans only two columns here, because columns 2 and 3 of the same row hold the two
  // concentration results.
  headingRow(calc_panel_11, g, "calc_image_03", "syringe", calc_label_07, 2);
  calc_image_03 = calc_panel_11->findChild<QLabel*>(QStringLiteral("calc_image_03"));
  calc_panel_12 = makeResult(calc_panel_11, "calc_panel_12");
  calc_panel_14 = makeResult(calc_panel_11, "calc_panel_14");
  calc_label_08 = makeCaption(calc_panel_11, "calc_label_08", "Растворитель, ml");
  calc_edit_05 = makeField(calc_panel_11, "calc_edit_05", 1000, 1, 8);
  calc_panel_13 = makeResult(calc_panel_11, "calc_panel_13");
  calc_panel_15 = makeResult(calc_panel_11, "calc_panel_15");
  g->addWidget(calc_panel_12, 0, 2, Qt::AlignVCenter);
  g->addWidget(calc_panel_14, 0, 3, Qt::AlignVCenter);
  g->addWidget(calc_label_08, 1, 0);
  g->addWidget(calc_edit_05, 1, 1);
  g->addWidget(calc_panel_13, 1, 2);
  g->addWidget(calc_panel_15, 1, 3);
  g->setColumnStretch(2, 1);
  g->setColumnStretch(3, 1);
  g->setRowStretch(2, 1);

  // Patient.
  calc_panel_16 = makeGroup(this, "calc_panel_16", kRightLabels, g);
  calc_label_09 = makeCaption(calc_panel_16, "calc_label_09", "Пациент", true);
  headingRow(calc_panel_16, g, "calc_image_04", "scales_weight", calc_label_09, 3);
  calc_image_04 = calc_panel_16->findChild<QLabel*>(QStringLiteral("calc_image_04"));
  calc_label_10 = makeCaption(calc_panel_16, "calc_label_10", "Масса тела, кг");
  calc_edit_06 = makeField(calc_panel_16, "calc_edit_06", 500, 1, 3);
  g->addWidget(calc_label_10, 1, 0);
  g->addWidget(calc_edit_06, 1, 1);
  g->setColumnStretch(2, 1);
  g->setRowStretch(2, 1);

  // Pump rate, drip rate and duration for a wanted dose.
  calc_panel_17 = makeGroup(this, "calc_panel_17", kLeftLabels, g);
  calc_radio_03 = makeRadio(calc_panel_17, "calc_radio_03", "Расчет скорости по дозе");
  headingRow(calc_panel_17, g, "calc_image_05", "drip", calc_radio_03, 4);
  calc_image_05 = calc_panel_17->findChild<QLabel*>(QStringLiteral("calc_image_05"));
  calc_label_11 = makeCaption(calc_panel_17, "calc_label_11", "Необходимая доза");
  calc_edit_07 = makeField(calc_panel_17, "calc_edit_07", 1000, 0.01, 8);
  calc_cmb_01 = makeList(calc_panel_17, "calc_cmb_01", DoseUnits());
  calc_label_12 = makeCaption(calc_panel_17, "calc_label_12", "Скорость введения");
  calc_panel_18 = makeResult(calc_panel_17, "calc_panel_18");
  calc_panel_19 = makeResult(calc_panel_17, "calc_panel_19");
  calc_label_13 = makeCaption(calc_panel_17, "calc_label_13", "Время введения");
  calc_panel_25 = makeResult(calc_panel_17, "calc_panel_25");
  g->addWidget(calc_label_11, 1, 0);
  g->addWidget(calc_edit_07, 1, 1);
  g->addWidget(calc_cmb_01, 1, 2);
  g->addWidget(calc_label_12, 2, 0);
  // Each result spans columns 1 and 2, so it is as wide as the dose field and its unit list
  // together.
  g->addWidget(calc_panel_18, 2, 1, 1, 2);
  g->addWidget(calc_panel_19, 3, 1, 1, 2);
  g->addWidget(calc_label_13, 4, 0);
  g->addWidget(calc_panel_25, 4, 1, 1, 2);
  g->setColumnStretch(3, 1);
  g->setRowStretch(5, 1);

  // Dose delivered by a given rate.
  calc_panel_20 = makeGroup(this, "calc_panel_20", kRightLabels, g);
  calc_radio_04 = makeRadio(calc_panel_20, "calc_radio_04", "Расчет дозы по скорости");
  headingRow(calc_panel_20, g, "calc_image_06", "monitor", calc_radio_04, 4);
  calc_image_06 = calc_panel_20->findChild<QLabel*>(QStringLiteral("calc_image_06"));
  calc_label_14 = makeCaption(calc_panel_20, "calc_label_14", "Текущая скорость");
  calc_edit_08 = makeField(calc_panel_20, "calc_edit_08", 1000, 0.01, 8);
  calc_cmb_02 = makeList(calc_panel_20, "calc_cmb_02", RateUnits());
  calc_label_15 = makeCaption(calc_panel_20, "calc_label_15", "Вводимая доза");
  calc_panel_21 = makeResult(calc_panel_20, "calc_panel_21");
  calc_panel_22 = makeResult(calc_panel_20, "calc_panel_22");
  calc_panel_23 = makeResult(calc_panel_20, "calc_panel_23");
  calc_panel_24 = makeResult(calc_panel_20, "calc_panel_24");
  g->addWidget(calc_label_14, 1, 0);
  g->addWidget(calc_edit_08, 1, 1);
  g->addWidget(calc_cmb_02, 1, 2);
  // The delivered doses need the group's full width.
  g->addWidget(calc_label_15, 2, 0, 1, 4);
  // A grid of its own frees the four results from the widths of the caption and field columns. It
  // is only a layout: the labels still have the group as parent, so SwitchInputGroup finds them
  // among the direct children.
  auto* doses = new QGridLayout;
  doses->setSpacing(4);
  doses->addWidget(calc_panel_21, 0, 0);
  doses->addWidget(calc_panel_22, 0, 1);
  doses->addWidget(calc_panel_23, 1, 0);
  doses->addWidget(calc_panel_24, 1, 1);
  // Spans rows 3 and 4 and all four columns, which leaves row 5 as the one that takes spare
  // height.
  g->addLayout(doses, 3, 0, 2, 4);
  g->setColumnStretch(3, 1);
  g->setRowStretch(5, 1);

  // Two columns of three rows; the left groups hold more results side by side.
  auto* groups = new QGridLayout;
  groups->setHorizontalSpacing(6);
  groups->setVerticalSpacing(6);
  groups->addWidget(calc_panel_02, 0, 0);
  groups->addWidget(calc_panel_07, 0, 1);
  groups->addWidget(calc_panel_11, 1, 0);
  groups->addWidget(calc_panel_16, 1, 1);
  groups->addWidget(calc_panel_17, 2, 0);
  groups->addWidget(calc_panel_20, 2, 1);
  // The columns share the width about 4 to 3, as far as the minimum widths of their contents
  // allow.
  groups->setColumnStretch(0, 4);
  groups->setColumnStretch(1, 3);
  outer->addLayout(groups);
  // Takes the height left over, so the groups stay at the top and the buttons at the bottom edge.
  outer->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  calc_btn_clear =
      MakePageButton(this, "calc_btn_clear", QStringLiteral("Очистить"), QStringLiteral("clear"));
  calc_btn_close =
      MakePageButton(this, "calc_btn_close", QStringLiteral("Закрыть"), QStringLiteral("exit"));
  buttons->addWidget(calc_btn_clear);
  buttons->addStretch(1);
  buttons->addWidget(calc_btn_close);
  outer->addLayout(buttons);

  // Inputs in their number order, each mode radio before its group.
  QWidget* order[] = {calc_radio_01, calc_edit_01, calc_edit_02,   calc_radio_02,
                      calc_edit_03,  calc_edit_04, calc_edit_05,   calc_edit_06,
                      calc_radio_03, calc_edit_07, calc_cmb_01,    calc_radio_04,
                      calc_edit_08,  calc_cmb_02,  calc_btn_clear, calc_btn_close};
  // Each call links a widget to the one before it, hence the start at 1. The links have to be made
  // from front to back, since a later call builds on the chain already set.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // What a screen reader names each input by: a field by its caption. The
  // two solvent fields share their caption, so each is named by its group;
  // the dose and the rate are named with their unit, which their list
  // beside them sets. A name stands alone, without a caption label related
  // to it: Orca speaks a related label and then the name again.
  const std::pair<QLabel*, QWidget*> captions[] = {
      {calc_label_03, calc_edit_01},
      {calc_label_04, calc_edit_02},
      {calc_label_05, calc_edit_03},
      {calc_label_10, calc_edit_06},
  };
  // These four captions are unique on the page, so the label itself can serve as the name. The
  // other four fields get a name of their own below and no buddy.
  for (const auto& [caption, input] : captions) caption->setBuddy(input);
  calc_edit_04->setAccessibleName(QStringLiteral("Растворитель лиофилизата, ml"));
  calc_edit_05->setAccessibleName(QStringLiteral("Растворитель для разведения, ml"));
  calc_cmb_01->setAccessibleName(QStringLiteral("Единица необходимой дозы"));
  calc_cmb_02->setAccessibleName(QStringLiteral("Единица текущей скорости"));
  // The name is caption, comma and current unit, so it goes stale when the unit changes and has to
  // be built again then.
  const auto nameWithUnit = [](QWidget* field, const QLabel* caption, const QComboBox* unit) {
    field->setAccessibleName(caption->text() + QStringLiteral(", ") + unit->currentText());
  };
  // Called once by hand, because the lists already stand at index 0 and their signal comes only
  // with a change.
  nameWithUnit(calc_edit_07, calc_label_11, calc_cmb_01);
  nameWithUnit(calc_edit_08, calc_label_14, calc_cmb_02);
  // The lambda outlives the constructor, so it copies nameWithUnit instead of referring to the
  // local variable. The widgets are reached through the captured page, which is also the context
  // object that ends the connection when it is destroyed.
  connect(calc_cmb_01, &QComboBox::currentIndexChanged, this,
          [=, this] { nameWithUnit(calc_edit_07, calc_label_11, calc_cmb_01); });
  connect(calc_cmb_02, &QComboBox::currentIndexChanged, this,
          [=, this] { nameWithUnit(calc_edit_08, calc_label_14, calc_cmb_02); });
  // The groups with a heading of their own are named by it.
  calc_panel_11->setAccessibleName(calc_label_07->text());
  calc_panel_16->setAccessibleName(calc_label_09->text());

  // What a screen reader says before each result's text (value and unit).
  const std::pair<QLabel*, const char*> spoken[] = {
      {calc_panel_03, "Количество препарата"},
      {calc_panel_04, "Количество препарата"},
      {calc_panel_05, "Концентрация препарата"},
      {calc_panel_06, "Концентрация препарата"},
      {calc_panel_08, "Концентрация лиофилизата"},
      {calc_panel_09, "Концентрация лиофилизата"},
      {calc_panel_10, "Концентрация лиофилизата"},
      {calc_panel_12, "Концентрация раствора"},
      {calc_panel_13, "Объем раствора"},
      {calc_panel_14, "Концентрация раствора"},
      {calc_panel_15, "Концентрация раствора"},
      {calc_panel_18, "Скорость введения"},
      {calc_panel_19, "Скорость введения"},
      {calc_panel_25, "Время введения"},
      {calc_panel_21, "Вводимая доза"},
      {calc_panel_22, "Вводимая доза"},
      {calc_panel_23, "Вводимая доза"},
      {calc_panel_24, "Вводимая доза"},
  };
  // This table is separate from kResults: a new result panel needs a row in both, one for its text
  // and one for its spoken caption.
  for (const auto& [panel, caption] : spoken) SetSpokenCaption(panel, QString::fromUtf8(caption));

  // The radios do not exclude each other, so the other two are simply left unchecked. No input
  // group is disabled yet; that happens in calc_btn_clearClick, which pages_calcShow runs before
  // the page is used.
  calc_radio_01->setChecked(true);
  calc_radio_03->setChecked(true);
  // The labels need their starting texts now, because texts() reads them back as the basis of the
  // first recompute.
  showTexts(DosesClearTexts());

  // The record is built when the menu asks for it, from whatever the page shows at that moment.
  InstallRecordMenu(this, [this](RecordTime time) { return record(time); });
}

// The order is that of the field numbers, and record() relies on it: position 0 is calc_edit_01
// and position 7 is calc_edit_08.
std::array<DecimalSpinEdit*, 8> DosesPage::fields() const {
  return {calc_edit_01, calc_edit_02, calc_edit_03, calc_edit_04,
          calc_edit_05, calc_edit_06, calc_edit_07, calc_edit_08};
}

DosesInputs DosesPage::inputs() const {
  DosesInputs in;
  // Only the first radio of each pair is read, so the second choice applies whenever the first is
  // unchecked. If both are checked for a moment during a click, the first one counts.
  in.stock = calc_radio_01->isChecked() ? StockSource::Solution : StockSource::Lyophilisate;
  in.mode = calc_radio_03->isChecked() ? InfusionMode::RateFromDose : InfusionMode::DoseFromRate;
  in.calc_edit_01 = calc_edit_01->value();
  in.calc_edit_02 = calc_edit_02->value();
  in.calc_edit_03 = calc_edit_03->value();
  in.calc_edit_04 = calc_edit_04->value();
  in.calc_edit_05 = calc_edit_05->value();
  in.calc_edit_06 = calc_edit_06->value();
  in.calc_edit_07 = calc_edit_07->value();
  in.calc_edit_08 = calc_edit_08->value();
  in.calc_cmb_01 = calc_cmb_01->currentIndex();
  in.calc_cmb_02 = calc_cmb_02->currentIndex();
  return in;
}

DosesTexts DosesPage::texts() const {
  DosesTexts t;
  // The parentheses are needed because -> binds tighter than ->*. The texts come from the labels
  // themselves, so a text that UpdateDosesTexts leaves alone in RecomputeDoses is shown again
  // unchanged.
  for (const ResultBinding& r : kResults) t.*r.text = (this->*r.panel)->text().toStdString();
  return t;
}

AssessmentRecord DosesPage::record(RecordTime time) const {
  std::array<std::string, 8> fieldTexts;
  // The text as it stands in the field is recorded beside the numeric value from inputs(), so the
  // record has both forms.
  for (size_t i = 0; i < fieldTexts.size(); ++i) fieldTexts[i] = fields()[i]->text().toStdString();
  return DosesRecord(HeaderTextsOf(calc_label_01, calc_label_02).title(), inputs(), fieldTexts,
                     texts(), time);
}

void DosesPage::showTexts(const DosesTexts& texts) {
  // Writes all the panels on each call, including those whose text did not change, so the caller
  // must pass a complete set.
  for (const ResultBinding& r : kResults) {
    const QString text = QString::fromStdString(texts.*r.text);
    ShowResultText(this->*r.panel, text);
  }
}

}  // namespace tarvolin

namespace {

// pages_calc is declared as a plain page on the main window; it always holds
// the DosesPage made in setupCalcPage.
tarvolin::DosesPage* calcPage(QWidget* page) { return static_cast<tarvolin::DosesPage*>(page); }

}  // namespace

void Tfrm_main::setupCalcPage() {
  auto* page = new tarvolin::DosesPage(pages);
  // Has to be set before any slot can run, because calcPage casts this pointer without a check and
  // the slots reach the page through it.
  pages_calc = page;
  // The eight fields and both unit lists share one slot, since any of them can affect any result
  // and the recompute reads all the inputs anyway.
  for (tarvolin::DecimalSpinEdit* e : page->fields())
    connect(e, &tarvolin::DecimalSpinEdit::changed, this, &Tfrm_main::calc_edit_01Change);
  connect(page->calc_cmb_01, &QComboBox::currentIndexChanged, this, &Tfrm_main::calc_edit_01Change);
  connect(page->calc_cmb_02, &QComboBox::currentIndexChanged, this, &Tfrm_main::calc_edit_01Change);
  // User clicks only: Clear checks the buttons itself and runs the action once.
  connect(page->calc_radio_01, &QRadioButton::clicked, this, &Tfrm_main::calc_radio_01Click);
  connect(page->calc_radio_02, &QRadioButton::clicked, this, &Tfrm_main::calc_radio_02Click);
  connect(page->calc_radio_03, &QRadioButton::clicked, this, &Tfrm_main::calc_radio_03Click);
  connect(page->calc_radio_04, &QRadioButton::clicked, this, &Tfrm_main::calc_radio_04Click);
  connect(page->calc_btn_clear, &QToolButton::clicked, this, &Tfrm_main::calc_btn_clearClick);
  connect(page->calc_btn_close, &QToolButton::clicked, this, &Tfrm_main::gsc_btn_closeClick);
  // Stored for later: the reset in pages_calcShow runs when the callback is called, not during
  // setup.
  onShow_[7] = [this] { pages_calcShow(); };
}

void Tfrm_main::RecomputeDoses() {
  tarvolin::DosesPage* page = calcPage(pages_calc);
  // The shown texts are read before the update and serve as its starting value. An empty
  // DosesTexts here would blank each panel that the update does not set.
  tarvolin::DosesTexts texts = page->texts();
  tarvolin::UpdateDosesTexts(page->inputs(), texts);
  page->showTexts(texts);
}

// Named after the first field but connected to all the fields and both lists.
void Tfrm_main::calc_edit_01Change() { RecomputeDoses(); }

void Tfrm_main::calc_radio_01Click() {
  // Choosing the solution turns the lyophilisate group off. The handler changes no field and
  // starts no recompute, so the shown results stay until the next change of a field or list.
  tarvolin::DosesPage* page = calcPage(pages_calc);
  SwitchInputGroup(page->calc_panel_07, page->calc_panel_02, page->calc_radio_02);
}

void Tfrm_main::calc_radio_02Click() {
  tarvolin::DosesPage* page = calcPage(pages_calc);
  SwitchInputGroup(page->calc_panel_02, page->calc_panel_07, page->calc_radio_01);
}

void Tfrm_main::calc_radio_03Click() {
  // The same switch for the second pair: a wanted dose is entered and the fields for a given rate
  // are turned off. The two pairs are independent, so the choice of stock is not touched.
  tarvolin::DosesPage* page = calcPage(pages_calc);
  SwitchInputGroup(page->calc_panel_20, page->calc_panel_17, page->calc_radio_04);
}

void Tfrm_main::calc_radio_04Click() {
  tarvolin::DosesPage* page = calcPage(pages_calc);
  SwitchInputGroup(page->calc_panel_17, page->calc_panel_20, page->calc_radio_03);
}

void Tfrm_main::SwitchInputGroup(QWidget* groupOff, QWidget* groupOn, QRadioButton* otherRadio) {
  // The children are disabled one by one and the frame is left enabled, because Qt does not let a
  // child be enabled inside a disabled parent, and the radio in this group has to stay clickable.
  for (QWidget* w : groupOff->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    w->setEnabled(false);
  for (QWidget* w : groupOn->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    w->setEnabled(true);
  // Must follow the first loop, which has just disabled this radio along with the rest of its
  // group. Without it the user could not switch back.
  otherRadio->setEnabled(true);
  // Unchecked by hand because auto-exclusion is off for these buttons. setChecked does not emit
  // clicked, so the other handler is not started in turn.
  otherRadio->setChecked(false);
}

void Tfrm_main::calc_btn_clearClick() {
  tarvolin::DosesPage* page = calcPage(pages_calc);
  // setChecked does not emit clicked, so the handler is called directly after it to enable the
  // right group and uncheck the other radio.
  page->calc_radio_01->setChecked(true);
  calc_radio_01Click();
  page->calc_radio_03->setChecked(true);
  calc_radio_03Click();
  // Each reset fires a recompute, which finds the inputs incomplete.
  for (tarvolin::DecimalSpinEdit* e : page->fields()) e->setValue(0);
  // The signal comes only if the index really changes, so a list already at its first item causes
  // no recompute.
  page->calc_cmb_01->setCurrentIndex(0);
  page->calc_cmb_02->setCurrentIndex(0);
  // Comes last so that the cleared texts replace whatever the recomputes fired by the resets above
  // have written.
  page->showTexts(tarvolin::DosesClearTexts());
}

void Tfrm_main::pages_calcShow() {
  // Clearing on each show means that entries do not survive leaving the page. It also has to
  // precede the focus call: a disabled field cannot take the focus, and the reset is what enables
  // the solution group.
  calc_btn_clearClick();
  calcPage(pages_calc)->calc_edit_01->setFocus();
}
