/*
 * Builds the acid-base page and connects it to the main window. A changed field, list entry or
 * radio button reaches a Tfrm_main handler, which reads inputs() and view() from the widgets,
 * passes both to the calculation and writes the result back with showView(). The page keeps no
 * separate copy of its results: texts live in the labels, and the state of an indicator lives in
 * its label's "indicator" property. setupKosPage() must run before the handlers, since they reach
 * the page through pages_kos.
 */
#include "acid_base_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>
#include <string>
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

// Shared by the hidden source pictures and the labels that show them, so that a copied pixmap
// matches its label.
constexpr int kIndicatorSize = 24;
constexpr int kMainEditWidth = 64;  // "300,00" whole
constexpr int kRowEditWidth = 74;
constexpr int kValueWidth = 70;

QString utf8(const char* s) { return QString::fromUtf8(s); }

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* l = new tarvolin::CaptionLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

QLabel* makeIndicator(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFixedSize(kIndicatorSize, kIndicatorSize);
  return l;
}

// A calculated value or the volume: a small framed panel.
QLabel* makeValue(QWidget* parent, const char* name) {
  auto* l = new tarvolin::KosValue(QStringLiteral("0"), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setAlignment(Qt::AlignCenter);
  l->setFixedSize(kValueWidth, 24);
  MakeSelectable(l);
  return l;
}

DecimalSpinEdit* makeSpin(QWidget* parent, const char* name, double minimum, double maximum,
                          double step, int maxLength, int width) {
  auto* e = new DecimalSpinEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setRange(minimum, maximum);
  e->setStep(step);
  e->setDecimals(2);
  e->setMaxLength(maxLength);
  e->setText(QStringLiteral("0"));  // the text until the first Clear
  e->setFixedWidth(width);
  return e;
}

QRadioButton* makeRadio(QWidget* parent, const char* name, const QString& text) {
  auto* r = new QRadioButton(text, parent);
  r->setObjectName(QString::fromLatin1(name));
  return r;
}

// Fixed data for one row of the additional data: object names, texts and the limits of the
// measured value. The pointers refer to string literals, which live as long as the program.
struct RowSpec {
  const char* measuredRadio;
  const char* caption;
  const char* edit;
  double minimum;
  double maximum;
  const char* editImage;
  const char* calculatedRadio;
  const char* value;
  const char* valueImage;
  const char* reference;
  const char* referenceText;
};

// The order is the order on screen, and it must match the fields array in buildAdditionalData(),
// which is paired with this table by index alone. Only the base excess row accepts negative
// values, from -100 to 100.
constexpr RowSpec kRows[5] = {
    {"kos_radio_03", "BB (buffer base) [mmol/l]", "kos_edit_06", 0, 200, "kos_image_10",
     "kos_radio_04", "kos_panel_16", "kos_image_11", "kos_panel_11", "[40 - 60]"},
    // The second letter is the Cyrillic capital Ie.
    {"kos_radio_05", "B\u0415 (base excess) [mmol/l]", "kos_edit_07", -100, 100, "kos_image_12",
     "kos_radio_06", "kos_panel_18", "kos_image_13", "kos_panel_10", "[-2,5 - +2,5]"},
    {"kos_radio_07", "SB (standart bicarbonate) [mmol/l]", "kos_edit_08", 0, 200, "kos_image_14",
     "kos_radio_08", "kos_panel_20", "kos_image_15", "kos_panel_09", "[25 - 28]"},
    {"kos_radio_09", "AB (actual bicarbonate) [mmol/l]", "kos_edit_09", 0, 200, "kos_image_16",
     "kos_radio_10", "kos_panel_22", "kos_image_17", "kos_panel_08", "[24 - 26]"},
    {"kos_radio_11", "AG (anion gap) [mmol/l]", "kos_edit_10", 0, 200, "kos_image_18",
     "kos_radio_12", "kos_panel_24", "kos_image_19", "kos_panel_05", "[6 - 14]"},
};

// Pairs a label of the page with its string in AcidBaseTexts through pointers to members:
// this->*label is the widget, texts.*text the string.
struct TextBinding {
  QLabel* AcidBasePage::*label;
  std::string AcidBaseTexts::*text;
};

// Both view() and showView() walk this table, so reading and writing cover the same labels. A
// result text without an entry here would be neither read from the page nor shown on it.
constexpr TextBinding kTexts[] = {
    {&AcidBasePage::kos_panel_16, &AcidBaseTexts::kos_panel_16},
    {&AcidBasePage::kos_panel_18, &AcidBaseTexts::kos_panel_18},
    {&AcidBasePage::kos_panel_20, &AcidBaseTexts::kos_panel_20},
    {&AcidBasePage::kos_panel_22, &AcidBaseTexts::kos_panel_22},
    {&AcidBasePage::kos_panel_24, &AcidBaseTexts::kos_panel_24},
    {&AcidBasePage::kos_panel_res, &AcidBaseTexts::kos_panel_res},
    {&AcidBasePage::kos_panel_res2, &AcidBaseTexts::kos_panel_res2},
};

// The same pairing for indicators: the label that shows a picture and the field of
// AcidBasePictures that holds its state.
struct PictureBinding {
  QLabel* AcidBasePage::*image;
  IndicatorPicture AcidBasePictures::*picture;
};

// Covers the measured and the calculated indicators alike. Besides view() and showView(), the
// constructor uses it to give each label its first picture.
constexpr PictureBinding kPictures[] = {
    {&AcidBasePage::kos_image_04, &AcidBasePictures::kos_image_04},
    {&AcidBasePage::kos_image_05, &AcidBasePictures::kos_image_05},
    {&AcidBasePage::kos_image_06, &AcidBasePictures::kos_image_06},
    {&AcidBasePage::kos_image_07, &AcidBasePictures::kos_image_07},
    {&AcidBasePage::kos_image_10, &AcidBasePictures::kos_image_10},
    {&AcidBasePage::kos_image_11, &AcidBasePictures::kos_image_11},
    {&AcidBasePage::kos_image_12, &AcidBasePictures::kos_image_12},
    {&AcidBasePage::kos_image_13, &AcidBasePictures::kos_image_13},
    {&AcidBasePage::kos_image_14, &AcidBasePictures::kos_image_14},
    {&AcidBasePage::kos_image_15, &AcidBasePictures::kos_image_15},
    {&AcidBasePage::kos_image_16, &AcidBasePictures::kos_image_16},
    {&AcidBasePage::kos_image_17, &AcidBasePictures::kos_image_17},
    {&AcidBasePage::kos_image_18, &AcidBasePictures::kos_image_18},
    {&AcidBasePage::kos_image_19, &AcidBasePictures::kos_image_19},
};

// These names are stored in the "indicator" property and compared again in indicatorOf(), so a
// change to one must be made in both places.
const char* pictureName(IndicatorPicture p) {
  switch (p) {
    case IndicatorPicture::Down:
      return "down";
    case IndicatorPicture::Norm:
      return "norm";
    case IndicatorPicture::Up:
      return "up";
  }
  // Reached only by a value outside the three cases; "down" is also what indicatorOf() falls back
  // to.
  return "down";
}

}  // namespace

// The picture takes the first column across both rows, the heading stands at the top of the
// second, and the inner grid below it takes the spare room. The page's build functions place their
// widgets in that inner grid, not in the panel's own layout.
AcidBaseGroup::AcidBaseGroup(QWidget* parent, const char* name, const QString& title,
                             const QString& picture)
    : SoftPanel(parent) {
  setObjectName(QString::fromLatin1(name));
  auto* l = new QGridLayout(this);
  l->setContentsMargins(6, 4, 8, 6);
  l->setHorizontalSpacing(8);
  l->setVerticalSpacing(2);
  l->addWidget(MakePicture(this, nullptr, picture, 32), 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
  title_ = new tarvolin::CaptionLabel(title, this);
  title_->setFont(TahomaFont(13, true));
  l->addWidget(title_, 0, 1);
  content_ = new QGridLayout;
  content_->setContentsMargins(0, 0, 0, 0);
  content_->setHorizontalSpacing(6);
  content_->setVerticalSpacing(4);
  l->addLayout(content_, 1, 1);
  l->setColumnStretch(1, 1);
  l->setRowStretch(1, 1);
  // A screen reader names the group by its heading.
  setAccessibleName(title);
}

QString AcidBaseGroup::text() const { return title_->text(); }
// The heading and the accessible name change together; otherwise a screen reader would go on
// naming the group by its old heading.
void AcidBaseGroup::setText(const QString& text) {
  title_->setText(text);
  setAccessibleName(text);
}

// The order of the steps matters. The hidden source pictures must exist before showIndicator()
// copies from them, and the groups and buttons must exist before the loop over kPictures and
// orderTabs() use the member pointers they fill. No handler of the window is connected yet, so the
// initial settings start no calculation.
AcidBasePage::AcidBasePage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pages_kos"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  outer->setSpacing(8);

  kos_panel_01 = MakeHeaderPanel(this, "kos_panel_01", "kos_label_abbr", "kos_label_desc",
                                 QStringLiteral("ABB"), QStringLiteral("Acid-Base Balance"),
                                 utf8("Кислотно-основной баланс"));
  outer->addWidget(kos_panel_01);

  // Hidden sources of the indicator pictures.
  kos_img_down = MakePicture(this, "kos_img_down", QStringLiteral("ind_down"), kIndicatorSize);
  kos_img_norm = MakePicture(this, "kos_img_norm", QStringLiteral("ind_norm"), kIndicatorSize);
  kos_img_up = MakePicture(this, "kos_img_up", QStringLiteral("ind_up"), kIndicatorSize);
  // They are children of the page but in no layout, so without hide() they would appear over its
  // corner. A hidden label still keeps its pixmap for showIndicator().
  for (QLabel* l : {kos_img_down, kos_img_norm, kos_img_up}) l->hide();

  auto* top = new QHBoxLayout;
  // Six pixels, not eight: the room of the radio buttons' focus ring and the
  // main fields wide enough for "300,00" fit the page's 798 pixels.
  top->setSpacing(6);
  buildSample(this);
  buildMainData(this);
  top->addWidget(kos_panel_02);
  top->addWidget(kos_panel_12, 1);
  outer->addLayout(top);

  buildAdditionalData(this);
  outer->addWidget(kos_panel_14);
  buildAnalysis(this);
  outer->addWidget(kos_panel_25);
  outer->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  kos_btn_clear = MakePageButton(this, "kos_btn_clear", utf8("Очистить"), QStringLiteral("clear"));
  kos_btn_close = MakePageButton(this, "kos_btn_close", utf8("Закрыть"), QStringLiteral("exit"));
  buttons->addWidget(kos_btn_clear);
  buttons->addStretch(1);
  buttons->addWidget(kos_btn_close);
  outer->addLayout(buttons);

  // Sets the picture, the property and the spoken state together, so indicatorOf() finds a stored
  // name from the start.
  for (const PictureBinding& b : kPictures) showIndicator(this->*b.image, IndicatorPicture::Down);
  orderTabs();
  // The lambda reads the page when it is called, so the record holds the values of that moment and
  // not those at construction.
  InstallRecordMenu(this, [this](RecordTime time) { return record(time); });
}

// Arterial is the starting choice. inputs() looks only at kos_radio_01 and takes anything else as
// venous, so the two buttons must stay exclusive.
void AcidBasePage::buildSample(QWidget* parent) {
  kos_panel_02 = new AcidBaseGroup(parent, "kos_panel_02", utf8("Образец крови"),
                                   QStringLiteral("blood_sample"));
  kos_radio_01 = makeRadio(kos_panel_02, "kos_radio_01", utf8("Артериальная"));
  kos_radio_02 = makeRadio(kos_panel_02, "kos_radio_02", utf8("Венозная"));
  kos_radio_01->setChecked(true);
  sampleGroup = new QButtonGroup(this);
  sampleGroup->addButton(kos_radio_01);
  sampleGroup->addButton(kos_radio_02);
  QGridLayout* g = kos_panel_02->content();
  g->addWidget(kos_radio_01, 0, 0);
  g->addWidget(kos_radio_02, 1, 0);
  g->setRowStretch(2, 1);
}

// pH stands alone in columns 0 to 3, and the other three measurements fill rows 0 to 2 of columns
// 5 to 8. The stretching column 4 between them takes up the spare width.
void AcidBasePage::buildMainData(QWidget* parent) {
  kos_panel_12 = new AcidBaseGroup(parent, "kos_panel_12", utf8("Основные данные"),
                                   QStringLiteral("lab_tubes"));
  QWidget* p = kos_panel_12;
  QGridLayout* g = kos_panel_12->content();

  kos_label_ph = makeLabel(p, "kos_label_ph", QStringLiteral("pH"));
  // pH has its own call because its range and step differ from the other fields: 6 to 8 in steps
  // of 0.01, against a lower limit of 0 and steps of 1.
  kos_edit_01 = makeSpin(p, "kos_edit_01", 6, 8, 0.01, 4, kMainEditWidth);
  kos_image_04 = makeIndicator(p, "kos_image_04");
  kos_panel_04 = makeLabel(p, "kos_panel_04", QStringLiteral("[7,35 - 7,45]"));
  kos_label_ph->setBuddy(kos_edit_01);
  SetSpokenCaption(kos_image_04, kos_label_ph->text());
  g->addWidget(kos_label_ph, 0, 0);
  g->addWidget(kos_edit_01, 0, 1);
  g->addWidget(kos_image_04, 0, 2);
  g->addWidget(kos_panel_04, 0, 3);
  // The reference column is 84 pixels wide where there is room; it gives way
  // down to its text where a font sets the page wider (Windows' Tahoma), so
  // that the page fits beside the bar.
  g->addItem(new QSpacerItem(84, 0, QSizePolicy::Preferred, QSizePolicy::Minimum), 1, 3);
  g->setColumnStretch(4, 1);

  // The reference members are bound to the page's own pointers, so the loop below stores each new
  // widget straight in the page. With plain pointers here only the copies would be set, and the
  // page's members would stay without a widget.
  struct Line {
    QLabel*& label;
    const char* labelName;
    const char* caption;
    DecimalSpinEdit*& edit;
    const char* editName;
    double maximum;
    QLabel*& image;
    const char* imageName;
    QLabel*& reference;
    const char* referenceName;
    const char* referenceText;
  };
  // The const fixes which members the lines are bound to; the loop can still assign the widgets
  // through the references.
  const Line lines[] = {
      {kos_label_sodium, "kos_label_sodium", "Натрий плазмы [mmol/l]", kos_edit_02, "kos_edit_02",
       300, kos_image_05, "kos_image_05", sPanel2, "sPanel2", "[135 - 145]"},
      {kos_label_chloride, "kos_label_chloride", "Хлор плазмы [mmol/l]", kos_edit_03, "kos_edit_03",
       300, kos_image_06, "kos_image_06", sPanel1, "sPanel1", "[97 - 110]"},
      {kos_label_pco2, "kos_label_pco2", "pCO2 [mmHg]", kos_edit_04, "kos_edit_04", 200,
       kos_image_07, "kos_image_07", kos_panel_07, "kos_panel_07", "[32 - 45]"},
  };
  int row = 0;
  // The label is created before setBuddy() and SetSpokenCaption() use it, and the indicator takes
  // its spoken caption from the label's text, so the two agree.
  for (const Line& line : lines) {
    line.label = makeLabel(p, line.labelName, utf8(line.caption));
    line.edit = makeSpin(p, line.editName, 0, line.maximum, 1, 4, kMainEditWidth);
    line.image = makeIndicator(p, line.imageName);
    line.reference = makeLabel(p, line.referenceName, utf8(line.referenceText));
    line.label->setBuddy(line.edit);
    SetSpokenCaption(line.image, line.label->text());
    g->addWidget(line.label, row, 5);
    g->addWidget(line.edit, row, 6);
    g->addWidget(line.image, row, 7);
    g->addWidget(line.reference, row, 8);
    ++row;
  }
  g->setColumnMinimumWidth(8, 92);
}

// Each row offers a measured value, typed in by the user, or a calculated one, with an indicator
// for both and one reference range. The pair of radio buttons tells the calculation which of the
// two to use, and calculated is the starting choice.
void AcidBasePage::buildAdditionalData(QWidget* parent) {
  kos_panel_14 = new AcidBaseGroup(parent, "kos_panel_14", utf8("Дополнительные данные"),
                                   QStringLiteral("flasks"));
  QWidget* p = kos_panel_14;
  QGridLayout* g = kos_panel_14->content();
  g->setVerticalSpacing(4);

  // Bound to the page's member pointers, as in buildMainData(), so that creating a row's widgets
  // also fills the members.
  struct RowFields {
    QRadioButton*& measured;
    DecimalSpinEdit*& edit;
    QLabel*& editImage;
    QRadioButton*& calculated;
    QLabel*& value;
    QLabel*& valueImage;
    QLabel*& reference;
  };
  const RowFields fields[5] = {
      {kos_radio_03, kos_edit_06, kos_image_10, kos_radio_04, kos_panel_16, kos_image_11,
       kos_panel_11},
      {kos_radio_05, kos_edit_07, kos_image_12, kos_radio_06, kos_panel_18, kos_image_13,
       kos_panel_10},
      {kos_radio_07, kos_edit_08, kos_image_14, kos_radio_08, kos_panel_20, kos_image_15,
       kos_panel_09},
      {kos_radio_09, kos_edit_09, kos_image_16, kos_radio_10, kos_panel_22, kos_image_17,
       kos_panel_08},
      {kos_radio_11, kos_edit_10, kos_image_18, kos_radio_12, kos_panel_24, kos_image_19,
       kos_panel_05},
  };
  // Index i selects the texts and limits from kRows and the members from fields. For i = 1 that is
  // the base excess row, kos_edit_07 with kos_panel_18, and its group is rowGroups[1].
  for (int i = 0; i < 5; ++i) {
    const RowSpec& s = kRows[i];
    const RowFields& f = fields[i];
    f.measured = makeRadio(p, s.measuredRadio, utf8(s.caption));
    f.edit = makeSpin(p, s.edit, s.minimum, s.maximum, 0.1, 6, kRowEditWidth);
    f.editImage = makeIndicator(p, s.editImage);
    f.calculated = makeRadio(p, s.calculatedRadio, utf8("Расчетный"));
    // The button is in no group yet, so Qt applies its exclusion among ungrouped buttons of the
    // same parent. The rows before it have already joined their groups and keep their choice.
    f.calculated->setChecked(true);
    f.value = makeValue(p, s.value);
    f.valueImage = makeIndicator(p, s.valueImage);
    f.reference = makeLabel(p, s.reference, utf8(s.referenceText));
    // The row's caption is its "measured" radio; the field, the second
    // radio and the calculated value are named by it, each its own way.
    f.edit->setAccessibleName(utf8(s.caption) + utf8(", измеренное значение"));
    f.calculated->setAccessibleName(utf8(s.caption) + utf8(", расчетный"));
    f.calculated->setAccessibleDescription(utf8(s.caption));
    SetSpokenCaption(f.value, utf8(s.caption) + utf8(", расчетное значение"));
    SetSpokenCaption(f.editImage, utf8(s.caption) + utf8(", измеренное значение"));
    SetSpokenCaption(f.valueImage, utf8(s.caption) + utf8(", расчетное значение"));
    // All ten radio buttons share one parent, and without groups Qt would allow only one of them
    // to be checked. A group for each row lets every row keep its own choice.
    rowGroups[i] = new QButtonGroup(this);
    rowGroups[i]->addButton(f.measured);
    rowGroups[i]->addButton(f.calculated);
    g->addWidget(f.measured, i, 0);
    g->addWidget(f.edit, i, 1);
    g->addWidget(f.editImage, i, 2);
    g->addWidget(f.calculated, i, 3);
    g->addWidget(f.value, i, 4);
    g->addWidget(f.valueImage, i, 5);
    g->addWidget(f.reference, i, 6);
  }
  // 24 + 10 = 34 pixels: the indicator's width plus a gap that sets the measured half of the row
  // apart from the calculated half.
  g->setColumnMinimumWidth(2, kIndicatorSize + 10);
  // Column 7 holds no widget and takes the spare width, so columns 0 to 6 stay together on the
  // left.
  g->setColumnStretch(7, 1);
}

// The assessment text runs across the top. Below it, body mass, the solution and the resulting
// volume stand in columns 0, 2 and 4, with columns 1 and 3 as gaps.
void AcidBasePage::buildAnalysis(QWidget* parent) {
  kos_panel_25 =
      new AcidBaseGroup(parent, "kos_panel_25", utf8("Анализ, оценка кислотно-основного баланса:"),
                        QStringLiteral("analysis"));
  QWidget* p = kos_panel_25;
  QGridLayout* g = kos_panel_25->content();

  kos_panel_res = new tarvolin::ResultLabel(p);
  kos_panel_res->setObjectName(QStringLiteral("kos_panel_res"));
  kos_panel_res->setFont(TahomaFont(13, true));
  // The assessment can be longer than one line, so it wraps; the minimum height keeps room for it
  // while it is empty.
  kos_panel_res->setWordWrap(true);
  kos_panel_res->setMinimumHeight(18);
  MakeSelectable(kos_panel_res);
  // Spans columns 0 to 6, so a long text does not widen the column of the body mass field.
  g->addWidget(kos_panel_res, 0, 0, 1, 7);

  kos_label_mass = makeLabel(p, "kos_label_mass", utf8("Масса тела, кг"));
  kos_edit_11 = makeSpin(p, "kos_edit_11", 0, 500, 1, 3, kMainEditWidth);
  kos_label_solution =
      makeLabel(p, "kos_label_solution", utf8("Концентрация натрия гидрокарбоната"));
  kos_cmb_01 = new QComboBox(p);
  kos_cmb_01->setObjectName(QStringLiteral("kos_cmb_01"));
  kos_cmb_01->setEditable(false);
  // The order of the entries matters: inputs() passes on the selected index, not the text. The
  // length goes along with the pointer because a string_view need not end in a null character.
  for (std::string_view item : BicarbonateSolutions())
    kos_cmb_01->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  kos_cmb_01->setCurrentIndex(0);
  kos_cmb_01->setMinimumHeight(24);
  kos_label_volume = makeLabel(p, "kos_label_volume", utf8("Объем натрия гидрокарбоната, ml"));
  kos_panel_res2 = makeValue(p, "kos_panel_res2");
  kos_label_solution->setBuddy(kos_cmb_01);
  kos_label_mass->setBuddy(kos_edit_11);
  SetSpokenCaption(kos_panel_res, utf8("Оценка кислотно-основного баланса"));
  SetSpokenCaption(kos_panel_res2, kos_label_volume->text());

  // Each label over its control.
  g->addWidget(kos_label_mass, 1, 0);
  g->addWidget(kos_edit_11, 2, 0);
  g->addWidget(kos_label_solution, 1, 2);
  g->addWidget(kos_cmb_01, 2, 2);
  g->addWidget(kos_label_volume, 1, 4);
  g->addWidget(kos_panel_res2, 2, 4);
  g->setColumnMinimumWidth(1, 16);
  g->setColumnMinimumWidth(3, 16);
  g->setColumnStretch(5, 1);
}

// Follows the rows as they are read: in the additional data the measured radio, its field, then
// the calculated radio. A new control that takes the focus needs its place in this chain.
void AcidBasePage::orderTabs() {
  QWidget* chain[] = {kos_radio_01, kos_radio_02, kos_edit_01,  kos_edit_02,   kos_edit_03,
                      kos_edit_04,  kos_radio_03, kos_edit_06,  kos_radio_04,  kos_radio_05,
                      kos_edit_07,  kos_radio_06, kos_radio_07, kos_edit_08,   kos_radio_08,
                      kos_radio_09, kos_edit_09,  kos_radio_10, kos_radio_11,  kos_edit_10,
                      kos_radio_12, kos_edit_11,  kos_cmb_01,   kos_btn_clear, kos_btn_close};
  // Each call places one widget behind the one before it, so the pairs must run from front to
  // back. The 25 widgets give 24 calls, and starting at 1 keeps chain[i - 1] inside the array.
  for (size_t i = 1; i < std::size(chain); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Changes a label and none of the page's own members, hence const. Code that changes an indicator
// should go through here: a pixmap set directly would leave the property, and with it view(), at
// the old state.
void AcidBasePage::showIndicator(QLabel* image, IndicatorPicture picture) const {
  const QLabel* source = picture == IndicatorPicture::Up     ? kos_img_up
                         : picture == IndicatorPicture::Norm ? kos_img_norm
                                                             : kos_img_down;
  // The pixmap is copied from a hidden label, so no picture is loaded again when a state changes.
  image->setPixmap(source->pixmap());
  image->setProperty("indicator", QString::fromLatin1(pictureName(picture)));
  // A screen reader reads the picture as its state, and hears it change.
  const std::string_view state = IndicatorText(picture);
  ShowSpokenState(image, QString::fromUtf8(state.data(), static_cast<int>(state.size())));
}

// Reads the property and not the pixmap. A label without the property gives an empty name and so
// counts as Down.
IndicatorPicture AcidBasePage::indicatorOf(const QLabel* image) {
  const QString name = image->property("indicator").toString();
  if (name == QLatin1String("up")) return IndicatorPicture::Up;
  if (name == QLatin1String("norm")) return IndicatorPicture::Norm;
  return IndicatorPicture::Down;
}

// Collects the present values for the calculation and for the record. The flags kos_radio_03 to
// kos_radio_11 are the "measured" buttons; the "calculated" ones need no flag, since exactly one
// button of each row is checked.
AcidBaseInputs AcidBasePage::inputs() const {
  AcidBaseInputs in;
  in.sample = kos_radio_01->isChecked() ? SampleType::Arterial : SampleType::Venous;
  in.kos_edit_01 = kos_edit_01->value();
  in.kos_edit_02 = kos_edit_02->value();
  in.kos_edit_03 = kos_edit_03->value();
  in.kos_edit_04 = kos_edit_04->value();
  in.kos_edit_06 = kos_edit_06->value();
  in.kos_edit_07 = kos_edit_07->value();
  in.kos_edit_08 = kos_edit_08->value();
  in.kos_edit_09 = kos_edit_09->value();
  in.kos_edit_10 = kos_edit_10->value();
  in.kos_radio_03 = kos_radio_03->isChecked();
  in.kos_radio_05 = kos_radio_05->isChecked();
  in.kos_radio_07 = kos_radio_07->isChecked();
  in.kos_radio_09 = kos_radio_09->isChecked();
  in.kos_radio_11 = kos_radio_11->isChecked();
  in.kos_edit_11 = kos_edit_11->value();
  in.kos_cmb_01 = kos_cmb_01->currentIndex();
  return in;
}

// Rebuilds the view from what the widgets show, through the same tables that showView() writes
// with. The calculation receives it along with the inputs.
AcidBaseView AcidBasePage::view() const {
  AcidBaseView v;
  for (const TextBinding& b : kTexts) v.texts.*b.text = (this->*b.label)->text().toStdString();
  for (const PictureBinding& b : kPictures) v.pictures.*b.picture = indicatorOf(this->*b.image);
  return v;
}

// Takes the page as it stands and calculates nothing. The fields go in twice, as numbers within
// inputs() and as the text the user sees.
AssessmentRecord AcidBasePage::record(RecordTime time) const {
  std::array<std::string, 10> fieldTexts;
  // The position gives a text its meaning, so the order must stay. The sequence has no
  // kos_edit_05: index 4 is kos_edit_06 and index 9 is kos_edit_11. The loop below runs to the
  // size of fieldTexts, so both arrays need the same length of 10.
  const DecimalSpinEdit* const fields[] = {kos_edit_01, kos_edit_02, kos_edit_03, kos_edit_04,
                                           kos_edit_06, kos_edit_07, kos_edit_08, kos_edit_09,
                                           kos_edit_10, kos_edit_11};
  for (size_t i = 0; i < fieldTexts.size(); ++i) fieldTexts[i] = fields[i]->text().toStdString();
  const HeaderTexts header = HeaderTextsOf(NamedChild<QLabel>(kos_panel_01, "kos_label_abbr"),
                                           NamedChild<QLabel>(kos_panel_01, "kos_label_desc"));
  return AcidBaseRecord(header.title(), inputs(), fieldTexts, view(), time);
}

// Writes only to labels, and no handler is connected to those, so showing a result does not start
// another calculation.
void AcidBasePage::showView(const AcidBaseView& v) {
  for (const TextBinding& b : kTexts)
    ShowResultText(this->*b.label, QString::fromStdString(v.texts.*b.text));
  for (const PictureBinding& b : kPictures) showIndicator(this->*b.image, v.pictures.*b.picture);
}

}  // namespace tarvolin

using tarvolin::AcidBasePage;
using tarvolin::IndicatorPicture;
using tarvolin::SampleType;

namespace {

// The cast is unchecked: it holds only for the pointer that setupKosPage() stores in pages_kos.
AcidBasePage* kosPage(QWidget* page) { return static_cast<AcidBasePage*>(page); }

// Fires the handler when a radio button becomes checked, by a click or by
// the program, never when it is unchecked.
template <typename Handler>
void onChecked(QRadioButton* radio, Tfrm_main* window, Handler handler) {
  // One click in an exclusive pair toggles two buttons, one on and one off; the test for checked
  // turns that into a single call of the handler. With the window as context, Qt drops the
  // connection when the window is destroyed.
  QObject::connect(radio, &QRadioButton::toggled, window, [window, handler](bool checked) {
    if (checked) (window->*handler)();
  });
}

}  // namespace

void Tfrm_main::setupKosPage() {
  auto* p = new AcidBasePage(pages);
  // Stored before the connections are made, because every handler finds the page through this
  // member.
  pages_kos = p;
  for (tarvolin::DecimalSpinEdit* e :
       {p->kos_edit_01, p->kos_edit_02, p->kos_edit_03, p->kos_edit_04, p->kos_edit_06,
        p->kos_edit_07, p->kos_edit_08, p->kos_edit_09, p->kos_edit_10, p->kos_edit_11})
    connect(e, &tarvolin::DecimalSpinEdit::changed, this, &Tfrm_main::kos_edit_01Change);
  // The signal carries the new index, but the handler takes no argument: the calculation reads the
  // index again through inputs().
  connect(p->kos_cmb_01, &QComboBox::currentIndexChanged, this, &Tfrm_main::kos_edit_01Change);
  onChecked(p->kos_radio_01, this, &Tfrm_main::kos_radio_01Click);
  onChecked(p->kos_radio_02, this, &Tfrm_main::kos_radio_02Click);
  // All ten buttons can share one handler, because it calculates the whole page anew and does not
  // need to know which row changed.
  for (QRadioButton* r :
       {p->kos_radio_03, p->kos_radio_04, p->kos_radio_05, p->kos_radio_06, p->kos_radio_07,
        p->kos_radio_08, p->kos_radio_09, p->kos_radio_10, p->kos_radio_11, p->kos_radio_12})
    onChecked(r, this, &Tfrm_main::kos_radio_03Click);
  connect(p->kos_btn_clear, &QToolButton::clicked, this, &Tfrm_main::kos_btn_clearClick);
  connect(p->kos_btn_close, &QToolButton::clicked, this, &Tfrm_main::gsc_btn_closeClick);
  // Each call of this stored function clears the page and sets the focus, so values entered
  // earlier do not stay.
  onShow_[8] = [this] { pages_kosShow(); };
}

// The whole page is calculated on every change. The namespace must be written out: inside this
// method the plain name means the method itself, which takes no arguments.
void Tfrm_main::RecomputeAcidBase() {
  AcidBasePage* p = kosPage(pages_kos);
  p->showView(tarvolin::RecomputeAcidBase(p->inputs(), p->view()));
}

void Tfrm_main::kos_edit_01Change() { RecomputeAcidBase(); }

// Only the reference ranges of pH and pCO2 are replaced here; those of the other rows keep the
// text they were built with. The calculation then runs with the new sample type.
void Tfrm_main::kos_radio_01Click() {
  AcidBasePage* p = kosPage(pages_kos);
  if (p->kos_radio_01->isChecked()) {
    const auto r = tarvolin::AcidBaseReferenceTexts(SampleType::Arterial);
    p->kos_panel_04->setText(QString::fromUtf8(r.kos_panel_04.data(), r.kos_panel_04.size()));
    p->kos_panel_07->setText(QString::fromUtf8(r.kos_panel_07.data(), r.kos_panel_07.size()));
  }
  RecomputeAcidBase();
}

void Tfrm_main::kos_radio_02Click() {
  AcidBasePage* p = kosPage(pages_kos);
  if (p->kos_radio_02->isChecked()) {
    const auto r = tarvolin::AcidBaseReferenceTexts(SampleType::Venous);
    p->kos_panel_04->setText(QString::fromUtf8(r.kos_panel_04.data(), r.kos_panel_04.size()));
    p->kos_panel_07->setText(QString::fromUtf8(r.kos_panel_07.data(), r.kos_panel_07.size()));
  }
  RecomputeAcidBase();
}

void Tfrm_main::kos_radio_03Click() { RecomputeAcidBase(); }

// The controls are set first and the results last. Setting a control can call the handlers and so
// fill in results for a half-cleared page; the final showView() replaces those.
void Tfrm_main::kos_btn_clearClick() {
  AcidBasePage* p = kosPage(pages_kos);
  {
    // Its click action runs once below, whether or not it was checked.
    const QSignalBlocker block(p->kos_radio_01);
    p->kos_radio_01->setChecked(true);
  }
  // Called directly so that the arterial reference ranges are restored even when the button was
  // checked already and would have sent no signal.
  kos_radio_01Click();
  for (QRadioButton* r :
       {p->kos_radio_04, p->kos_radio_06, p->kos_radio_08, p->kos_radio_10, p->kos_radio_12})
    r->setChecked(true);
  p->kos_cmb_01->setCurrentIndex(0);
  // Each input field with the indicator of its value. Body mass, kos_edit_11, has no indicator, so
  // its entry is null and the loop skips the picture.
  const std::pair<tarvolin::DecimalSpinEdit*, QLabel*> fields[] = {
      {p->kos_edit_01, p->kos_image_04}, {p->kos_edit_02, p->kos_image_05},
      {p->kos_edit_03, p->kos_image_06}, {p->kos_edit_04, p->kos_image_07},
      {p->kos_edit_06, p->kos_image_10}, {p->kos_edit_07, p->kos_image_12},
      {p->kos_edit_08, p->kos_image_14}, {p->kos_edit_09, p->kos_image_16},
      {p->kos_edit_10, p->kos_image_18}, {p->kos_edit_11, nullptr},
  };
  for (const auto& [edit, image] : fields) {
    edit->setValue(0);  // the pH field's minimum makes it 6
    if (image) p->showIndicator(image, IndicatorPicture::Down);
  }
  // The calculated values, their indicators, the diagnosis and the volume.
  const tarvolin::AcidBaseView cleared = tarvolin::AcidBaseClearView();
  // Starting from the page's present view leaves the nine indicators of the input fields as they
  // are. Only the texts and the five indicators of the calculated values are replaced.
  tarvolin::AcidBaseView v = p->view();
  v.texts = cleared.texts;
  v.pictures.kos_image_11 = IndicatorPicture::Down;
  v.pictures.kos_image_13 = IndicatorPicture::Down;
  v.pictures.kos_image_15 = IndicatorPicture::Down;
  v.pictures.kos_image_17 = IndicatorPicture::Down;
  v.pictures.kos_image_19 = IndicatorPicture::Down;
  p->showView(v);
}

// The focus comes after clearing, so the user begins at the pH field of a page that is already
// reset.
void Tfrm_main::pages_kosShow() {
  kos_btn_clearClick();
  kosPage(pages_kos)->kos_edit_01->setFocus();
}

// Starts from the state the label shows now and lets the function of the same name in tarvolin
// work on that variable. If it leaves the variable alone, the indicator keeps its state.
void Tfrm_main::SetRangeIndicator(double low, double high, QLabel* image, double value) {
  IndicatorPicture picture = AcidBasePage::indicatorOf(image);
  tarvolin::SetRangeIndicator(low, high, picture, value);
  kosPage(pages_kos)->showIndicator(image, picture);
}
