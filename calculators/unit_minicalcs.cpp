#include "unit_minicalcs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "eliding_combo_box.h"
#include "integer_spin_edit.h"
#include "minicalcs.h"
#include "theme.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Tform_minicalcs::Tform_minicalcs(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("form_minicalcs"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  l->setSpacing(6);

  sPanel1 = block("sPanel1", "sPanel6", QStringLiteral("Среднее АД"), sPanel6);
  sSpinEdit1 = field(sPanel1, "sSpinEdit1", QStringLiteral("АДсист, mmHg"), 0, 300);
  sSpinEdit2 = field(sPanel1, "sSpinEdit2", QStringLiteral("АДдиаст., mmHg"), 0, 300);
  sPanel2 = resultBar(sPanel1, "sPanel2", "sSpeedButton1", sSpeedButton1);

  sPanel3 = block("sPanel3", "sPanel5", QStringLiteral("Индекс оксигенации"), sPanel5);
  sSpinEdit3 = field(sPanel3, "sSpinEdit3", QStringLiteral("PaO2, mmHg"), 0, 500);
  sSpinEdit4 = field(sPanel3, "sSpinEdit4", QStringLiteral("FiO2, %"), 21, 100);
  sPanel4 = resultBar(sPanel3, "sPanel4", "sSpeedButton3", sSpeedButton3);

  sPanel7 = block("sPanel7", "sPanel9", QStringLiteral("Шкала ком Глазго"), sPanel9);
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

  connect(sSpeedButton1, &QToolButton::clicked, this, &Tform_minicalcs::sSpeedButton1Click);
  connect(sSpeedButton3, &QToolButton::clicked, this, &Tform_minicalcs::sSpeedButton3Click);
  connect(sSpeedButton2, &QToolButton::clicked, this, &Tform_minicalcs::sSpeedButton2Click);
  connect(sSpeedButton4, &QToolButton::clicked, this, &Tform_minicalcs::sSpeedButton4Click);
  connect(sSpeedButton5, &QToolButton::clicked, this, &Tform_minicalcs::sSpeedButton5Click);
}

QFrame* Tform_minicalcs::block(const char* name, const char* titleName, const QString& title,
                               QLabel*& titleBar) {
  auto* b = new QFrame(this);
  b->setObjectName(QString::fromLatin1(name));
  b->setProperty("miniBlock", true);
  auto* l = new QGridLayout(b);
  l->setContentsMargins(0, 0, 0, 0);
  l->setHorizontalSpacing(4);
  l->setVerticalSpacing(3);
  titleBar = new QLabel(title, b);
  titleBar->setObjectName(QString::fromLatin1(titleName));
  titleBar->setProperty("miniTitle", true);
  titleBar->setFont(tarvolin::TahomaFont(13, true));
  titleBar->setFixedHeight(24);
  l->addWidget(titleBar, 0, 0, 1, 2);
  return b;
}

tarvolin::IntegerSpinEdit* Tform_minicalcs::field(QFrame* b, const char* name, const QString& label,
                                                  qint64 minimum, qint64 maximum) {
  auto* grid = static_cast<QGridLayout*>(b->layout());
  const int row = grid->rowCount();
  auto* caption = new QLabel(label, b);
  caption->setProperty("captionLabel", true);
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
  return f;
}

QComboBox* Tform_minicalcs::list(QFrame* b, const char* name, const std::string_view* items,
                                 int count) {
  auto* grid = static_cast<QGridLayout*>(b->layout());
  const int row = grid->rowCount();
  auto* c = new tarvolin::ElidingComboBox(b);
  c->setObjectName(QString::fromLatin1(name));
  for (int i = 0; i < count; ++i)
    c->addItem(QString::fromUtf8(items[i].data(), static_cast<int>(items[i].size())));
  c->setCurrentIndex(0);
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  c->setMinimumContentsLength(8);
  grid->addWidget(c, row, 0, 1, 2);
  return c;
}

QLabel* Tform_minicalcs::resultBar(QFrame* b, const char* name, const char* buttonName,
                                   QToolButton*& button) {
  auto* grid = static_cast<QGridLayout*>(b->layout());
  const int row = grid->rowCount();
  // The bar's own caption is the result, on its left; the button on its right.
  auto* bar = new QLabel(b);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setProperty("miniResult", true);
  bar->setFont(tarvolin::TahomaFont(13, true));
  bar->setFixedHeight(30);
  bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  button = new QToolButton(b);
  button->setObjectName(QString::fromLatin1(buttonName));
  button->setProperty("pageButton", true);
  button->setText(QStringLiteral("Считать"));
  button->setIcon(QIcon(tarvolin::IconPath(QStringLiteral("calculator"))));
  button->setIconSize(QSize(16, 16));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);  // pressing it does not move the focus
  button->setCursor(Qt::PointingHandCursor);
  // The button stands over the bar's right end; the result text keeps clear
  // of it as the style sheet sizes it.
  button->ensurePolished();
  bar->setContentsMargins(6, 0, button->sizeHint().width() + 4, 0);
  grid->addWidget(bar, row, 0, 1, 2);
  grid->addWidget(button, row, 0, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
  button->raise();
  return bar;
}

void Tform_minicalcs::sSpeedButton1Click() {
  sPanel2->setText(qs(tarvolin::MeanArterialPressure(sSpinEdit1->value(), sSpinEdit2->value())));
}

void Tform_minicalcs::sSpeedButton3Click() {
  sPanel4->setText(qs(tarvolin::OxygenationIndex(sSpinEdit3->value(), sSpinEdit4->value())));
}

void Tform_minicalcs::sSpeedButton2Click() {
  sPanel8->setText(qs(tarvolin::MiniGlasgow(gcs_cmb_01->currentIndex(), gcs_cmb_02->currentIndex(),
                                            gcs_cmb_03->currentIndex())));
}

void Tform_minicalcs::sSpeedButton4Click() {
  sPanel11->setText(qs(tarvolin::AdjustedHeartRate(sSpinEdit5->value(), sSpinEdit6->value(),
                                                   sSpinEdit7->value(), sSpinEdit11->value())));
}

void Tform_minicalcs::sSpeedButton5Click() {
  sPanel14->setText(qs(tarvolin::AlveolarArterialGradient(sSpinEdit10->value(), sSpinEdit9->value(),
                                                          sSpinEdit8->value())));
}
