/*
 * Builds a column of five pocket calculators and ties each one to its compute button and its
 * record menu. The constructor assembles a calculator by calling block(), then field() or list(),
 * then resultBar(). These helpers share blocks_: block() appends an entry and the others fill the
 * last one, so the calls for two calculators must not interleave. A click first stores the inputs
 * in the entry, then a handler passes the widgets' values to a formula function and writes the
 * text it returns into the result bar. The record menu reads title, inputs and result back through
 * blockRecord().
 */
#include "unit_minicalcs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "accessibility.h"
#include "eliding_combo_box.h"
#include "flat_button.h"
#include "pictures.h"
#include "integer_spin_edit.h"
#include "minicalcs.h"
#include "page_parts.h"
#include "record_menu.h"
#include "skin_kinds.h"
#include "theme.h"

namespace {

// Decodes the bytes as UTF-8, so Cyrillic result texts from the formula functions come through
// intact.
QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Tform_minicalcs::Tform_minicalcs(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("form_minicalcs"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  l->setSpacing(6);

  // The last argument is an output: block() stores the title label in sPanel6 and returns the
  // frame. resultBar() hands back its button the same way.
  sPanel1 = block("sPanel1", "sPanel6", QStringLiteral("Среднее АД"), sPanel6);
  sSpinEdit1 = field(sPanel1, "sSpinEdit1", QStringLiteral("АДсист, mmHg"), 0, 300);
  sSpinEdit2 = field(sPanel1, "sSpinEdit2", QStringLiteral("АДдиаст., mmHg"), 0, 300);
  sPanel2 = resultBar(sPanel1, "sPanel2", "sSpeedButton1", sSpeedButton1);

  sPanel3 = block("sPanel3", "sPanel5", QStringLiteral("Индекс оксигенации"), sPanel5);
  sSpinEdit3 = field(sPanel3, "sSpinEdit3", QStringLiteral("PaO2, mmHg"), 0, 500);
  // The minimum is also the starting value, so FiO2 opens at 21 while the fields with minimum 0
  // open at 0.
  sSpinEdit4 = field(sPanel3, "sSpinEdit4", QStringLiteral("FiO2, %"), 21, 100);
  sPanel4 = resultBar(sPanel3, "sPanel4", "sSpeedButton3", sSpeedButton3);

  sPanel7 = block("sPanel7", "sPanel9", QStringLiteral("Шкала ком Глазго"), sPanel9);
  // The data pointer is needed during the call alone, as list() copies the items into QStrings
  // before it returns.
  gcs_cmb_01 = list(sPanel7, "gcs_cmb_01", tarvolin::MiniGcsEyeItems().data(),
                    static_cast<int>(tarvolin::MiniGcsEyeItems().size()));
  gcs_cmb_02 = list(sPanel7, "gcs_cmb_02", tarvolin::MiniGcsMotorItems().data(),
                    static_cast<int>(tarvolin::MiniGcsMotorItems().size()));
  gcs_cmb_03 = list(sPanel7, "gcs_cmb_03", tarvolin::MiniGcsVerbalItems().data(),
                    static_cast<int>(tarvolin::MiniGcsVerbalItems().size()));
  sPanel8 = resultBar(sPanel7, "sPanel8", "sSpeedButton2", sSpeedButton2);

  sPanel10 = block("sPanel10", "sPanel12", QStringLiteral("ЧСС скорректированное"), sPanel12);
  sSpinEdit5 = field(sPanel10, "sSpinEdit5", QStringLiteral("ЧСС, bpm"), 0, 300);
  sSpinEdit6 = field(sPanel10, "sSpinEdit6", QStringLiteral("ЦВД, mmHg"), 0, 100);
  sSpinEdit7 = field(sPanel10, "sSpinEdit7", QStringLiteral("АДсист, mmHg"), 0, 300);
  sSpinEdit11 = field(sPanel10, "sSpinEdit11", QStringLiteral("АДдиаст., mmHg"), 0, 300);
  sPanel11 = resultBar(sPanel10, "sPanel11", "sSpeedButton4", sSpeedButton4);

  sPanel13 = block("sPanel13", "sPanel15", QStringLiteral("(A-a)O2 градиент"), sPanel15);
  sSpinEdit8 = field(sPanel13, "sSpinEdit8", QStringLiteral("PaCO2, mmHg"), 0, 300);
  sSpinEdit9 = field(sPanel13, "sSpinEdit9", QStringLiteral("PaO2, mmHg"), 0, 500);
  sSpinEdit10 = field(sPanel13, "sSpinEdit10", QStringLiteral("FiO2, %"), 21, 100);
  sPanel14 = resultBar(sPanel13, "sPanel14", "sSpeedButton5", sSpeedButton5);

  for (QFrame* b : {sPanel1, sPanel3, sPanel7, sPanel10, sPanel13}) l->addWidget(b);
  l->addStretch(1);

  // These connections come after the one resultBar() made on the same buttons. Qt runs slots in
  // connection order, so a click stores the inputs first and writes the result second. The
  // numbering does not follow the screen: sSpeedButton3 belongs to the second block and
  // sSpeedButton2 to the third.
  connect(sSpeedButton1, &QToolButton::clicked, this, &Tform_minicalcs::sSpeedButton1Click);
  connect(sSpeedButton3, &QToolButton::clicked, this, &Tform_minicalcs::sSpeedButton3Click);
  connect(sSpeedButton2, &QToolButton::clicked, this, &Tform_minicalcs::sSpeedButton2Click);
  connect(sSpeedButton4, &QToolButton::clicked, this, &Tform_minicalcs::sSpeedButton4Click);
  connect(sSpeedButton5, &QToolButton::clicked, this, &Tform_minicalcs::sSpeedButton5Click);

  // The position in this array is used as an index into blocks_, so the frames must be listed in
  // the order of the block() calls above. Swapping two entries would make a frame's menu record
  // another calculator.
  QFrame* const frames[] = {sPanel1, sPanel3, sPanel7, sPanel10, sPanel13};
  for (int i = 0; i < static_cast<int>(std::size(frames)); ++i) {
    tarvolin::InstallRecordMenu(
        frames[i], [this, i](tarvolin::RecordTime time) { return blockRecord(i, time); });
  }
}

// Pairs each caption with the text its widget shows at this moment, number fields first and lists
// after them. The click handlers compute from value() and currentIndex() instead, so this text
// serves the record and not the formula.
std::vector<tarvolin::MiniCalcInput> Tform_minicalcs::currentInputs(const Block& b) const {
  std::vector<tarvolin::MiniCalcInput> out;
  for (const auto& [caption, field] : b.fields)
    out.push_back({caption->text().toStdString(), field->text().toStdString()});
  for (const QComboBox* c : b.lists) {
    // Item 0 is the list's heading: its caption, and no answer while chosen.
    out.push_back({c->itemText(0).toStdString(),
                   c->currentIndex() > 0 ? c->currentText().toStdString() : std::string(), true});
  }
  return out;
}

// Gathers the record from the widgets without computing anything. An index outside 0..4 makes at()
// throw std::out_of_range; a negative one does too, since the cast turns it into a huge unsigned
// number.
tarvolin::AssessmentRecord Tform_minicalcs::blockRecord(int index,
                                                        tarvolin::RecordTime time) const {
  const Block& b = blocks_.at(static_cast<size_t>(index));
  const std::string result = b.result->text().toStdString();
  // An empty bar means there is no result to match, so the present inputs are taken. Otherwise the
  // stored ones are: if 120 and 80 were computed and the first field was then changed to 150, the
  // record still pairs the shown result with 120 and 80.
  const std::vector<tarvolin::MiniCalcInput> inputs =
      result.empty() ? currentInputs(b) : b.computedWith;
  return tarvolin::MiniCalcRecord(b.title->text().toStdString(), inputs, result, time);
}

// Starts a calculator: creates its frame, grid and title, and appends the blocks_ entry that later
// helper calls fill. The title spans both columns of row 0, above the caption and field columns.
QFrame* Tform_minicalcs::block(const char* name, const char* titleName, const QString& title,
                               QLabel*& titleBar) {
  auto* b = new tarvolin::MiniBlock(this);
  b->setObjectName(QString::fromLatin1(name));
  auto* l = new QGridLayout(b);
  l->setContentsMargins(0, 0, 0, 0);
  l->setHorizontalSpacing(4);
  l->setVerticalSpacing(3);
  titleBar = new tarvolin::MiniTitle(title, b);
  titleBar->setObjectName(QString::fromLatin1(titleName));
  titleBar->setFont(tarvolin::TahomaFont(13, true));
  titleBar->setFixedHeight(24);
  l->addWidget(titleBar, 0, 0, 1, 2);
  Block entry;
  entry.title = titleBar;
  blocks_.push_back(std::move(entry));
  return b;
}

// Adds a captioned number field as the next grid row and registers the pair in the last blocks_
// entry. The frame passed in must therefore be the one the latest block() call returned; nothing
// here checks that.
tarvolin::IntegerSpinEdit* Tform_minicalcs::field(QFrame* b, const char* name, const QString& label,
                                                  qint64 minimum, qint64 maximum) {
  // The unchecked cast relies on block() having installed a QGridLayout on the frame.
  auto* grid = static_cast<QGridLayout*>(b->layout());
  // The title already fills row 0, so rowCount() is 1 for the first field, 2 for the second, and a
  // result bar after two fields lands in row 3.
  const int row = grid->rowCount();
  auto* caption = new tarvolin::CaptionLabel(label, b);
  caption->setContentsMargins(6, 0, 0, 0);
  auto* f = new tarvolin::IntegerSpinEdit(b);
  f->setObjectName(QString::fromLatin1(name));
  f->setRange(minimum, maximum);
  f->setValue(minimum);
  f->setFixedWidth(70);
  caption->setBuddy(f);
  grid->addWidget(caption, row, 0);
  grid->addWidget(f, row, 1, Qt::AlignRight);
  grid->setColumnStretch(0, 1);
  blocks_.back().fields.emplace_back(caption, f);
  return f;
}

// Adds a full-width list whose item 0 is a heading rather than an answer. Index 0 thus means
// "nothing chosen", which is what currentInputs() tests for, and real answers start at 1.
QComboBox* Tform_minicalcs::list(QFrame* b, const char* name, const std::string_view* items,
                                 int count) {
  auto* grid = static_cast<QGridLayout*>(b->layout());
  const int row = grid->rowCount();
  auto* c = new tarvolin::ElidingComboBox(b);
  c->setObjectName(QString::fromLatin1(name));
  // The length is passed along because a string_view need not end in a zero byte.
  for (int i = 0; i < count; ++i)
    c->addItem(QString::fromUtf8(items[i].data(), static_cast<int>(items[i].size())));
  c->setCurrentIndex(0);
  // The first item names the list. Qt on Linux reads a list's name as its
  // current item and takes its caption from a related label, which these
  // lists lack: the description carries it there.
  if (count > 0) {
    c->setAccessibleName(c->itemText(0));
    c->setAccessibleDescription(c->itemText(0));
  }
  c->setContentsLengthWithIcon(8);
  grid->addWidget(c, row, 0, 1, 2);
  blocks_.back().lists.push_back(c);
  return c;
}

// Finishes a calculator with its result label and button. It looks up the title among the frame's
// direct children, so block() has to come first.
QLabel* Tform_minicalcs::resultBar(QFrame* b, const char* name, const char* buttonName,
                                   QToolButton*& button) {
  auto* grid = static_cast<QGridLayout*>(b->layout());
  const int row = grid->rowCount();
  // The bar's own caption is the result, on its left; the button on its right.
  auto* bar = new tarvolin::MiniResult(b);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setFont(tarvolin::TahomaFont(13, true));
  bar->setFixedHeight(30);
  bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  button = new tarvolin::FlatButton(b);
  button->setObjectName(QString::fromLatin1(buttonName));
  button->setProperty("pageButton", true);
  button->setText(QStringLiteral("Считать"));
  button->setIcon(tarvolin::SharedIcon(QStringLiteral("calculator")));
  button->setIconSize(QSize(16, 16));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  // Five buttons read "Считать": each is named for the calculator it computes.
  for (QLabel* title :
       b->findChildren<tarvolin::MiniTitle*>(QString(), Qt::FindDirectChildrenOnly)) {
    button->setAccessibleName(QStringLiteral("Считать: ") + title->text());
    button->setAccessibleDescription(title->text());
    tarvolin::SetSpokenCaption(bar, title->text());
  }
  // Its press computes: the result it writes is spoken.
  tarvolin::SetAnnouncesResults(button);
  // The button stands over the bar's right end; the result text keeps clear
  // of it as the style sheet sizes it.
  button->ensurePolished();
  bar->setContentsMargins(6, 0, button->sizeHint().width() + 4, 0);
  // Bar and button are put in the same cells on purpose; the grid lets them overlap, and the right
  // margin set above keeps the text out from under the button.
  grid->addWidget(bar, row, 0, 1, 2);
  grid->addWidget(button, row, 0, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
  button->raise();
  tarvolin::MakeSelectable(bar);
  // The click handler below keeps the entry's index and not a reference, because later block()
  // calls grow the vector and may move its entries. For the third calculator the index is 2.
  blocks_.back().result = bar;
  // A result goes into a record with the inputs it was computed from.
  connect(button, &QToolButton::clicked, this,
          [this, i = blocks_.size() - 1] { blocks_[i].computedWith = currentInputs(blocks_[i]); });
  return bar;
}

void Tform_minicalcs::sSpeedButton1Click() {
  tarvolin::ShowResultText(
      sPanel2, qs(tarvolin::MeanArterialPressure(sSpinEdit1->value(), sSpinEdit2->value())));
}

void Tform_minicalcs::sSpeedButton3Click() {
  tarvolin::ShowResultText(
      sPanel4, qs(tarvolin::OxygenationIndex(sSpinEdit3->value(), sSpinEdit4->value())));
}

// The arguments go in the order eye, motor, verbal, which is also the order of the lists on
// screen. An unanswered list passes 0, its heading's index.
void Tform_minicalcs::sSpeedButton2Click() {
  tarvolin::ShowResultText(
      sPanel8, qs(tarvolin::MiniGlasgow(gcs_cmb_01->currentIndex(), gcs_cmb_02->currentIndex(),
                                        gcs_cmb_03->currentIndex())));
}

void Tform_minicalcs::sSpeedButton4Click() {
  tarvolin::ShowResultText(
      sPanel11, qs(tarvolin::AdjustedHeartRate(sSpinEdit5->value(), sSpinEdit6->value(),
                                               sSpinEdit7->value(), sSpinEdit11->value())));
}

// The arguments run opposite to the screen order: FiO2, PaO2, then PaCO2. All three are integers,
// so the compiler would not notice a swap.
void Tform_minicalcs::sSpeedButton5Click() {
  tarvolin::ShowResultText(
      sPanel14, qs(tarvolin::AlveolarArterialGradient(sSpinEdit10->value(), sSpinEdit9->value(),
                                                      sSpinEdit8->value())));
}
