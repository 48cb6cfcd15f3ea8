/*
 * The main window joins the navigation bar to a stack of pages and sends the document and About
 * buttons to the other program-wide windows. A section frame calls SelectPage(), which has
 * ensurePage() build the page if needed, makes it current and runs its entry in onShow_. The page
 * index ties these together: the stack, builtPage(), the switch in ensurePage() and onShow_ must
 * all use the same order. CreateApplicationWindows() has to run before any handler that reaches
 * another window through its global pointer.
 */
#include "unit_main.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame_bar.h"
#include "gcs_page.h"
#include "main_keys.h"
#include "pictures.h"
#include "page_parts.h"
#include "scale_page.h"
#include "skin_kinds.h"
#include "theme.h"
#include "unit_about.h"
#include "unit_apacheII_correct.h"
#include "unit_minicalcs.h"
#include "unit_other.h"
#include "unit_rules.h"
#include "unit_scales.h"

using tarvolin::FrameBar;

// Null before CreateApplicationWindows() and after DestroyApplicationWindows(). The click handlers
// use these pointers unchecked, while closeEvent() tests the ones it hides.
Tfrm_main* frm_main = nullptr;
Tfrm_rules* frm_rules = nullptr;
Tfrm_apacheII_correct* frm_apacheII_correct = nullptr;
Tfrm_about* frm_about = nullptr;

namespace {

// The texts are UTF-8 literals, decoded in overviewPanel(), which joins the two lines with a
// newline into one label.
struct OverviewRow {
  const char* abbreviation;
  const char* line1;
  const char* line2;
};

// Shown from top to bottom in this order. buildStartPage() passes the number of rows and the panel
// height separately, so a row added here appears only when both are raised there.
constexpr OverviewRow kScaleRows[] = {
    {"APACHE II", "Acute Physiology And Chronic Health Evaluation",
     "Шкала оценки острых и хронических функциональных изменений"},
    {"GCS", "Glasgow Coma Score", "Шкала мозговых ком Глазго"},
    {"MODS II", "Multiple Organ Dysfunction Score", "Оценка множественной органной дисфункции"},
    {"NIHSS", "National Institute of Health Stroke Scale",
     "Шкала инсульта Национального Института Здоровья США"},
    {"SAPS II", "New Simplified Acute Physiological Score",
     "Новая упрощенная шкала оценки острых функциональных изменений"},
    {"SOFA", "Sepsis-related Organ Failure Assessments Score",
     "Шкала оценки органной недостаточности, связанной с сепсисом"},
};

constexpr OverviewRow kOtherRows[] = {
    {"DC", "Doses Calculator", "Калькулятор доз препаратов"},
    {"ABB", "Acid-Base Balance", "Кислотно-основной баланс"},
};

// One overview panel of the start page: the heading on the left over the
// panel's whole height, then a row per tool, 40 pixels apart.
QFrame* overviewPanel(QWidget* parent, const char* name, const QString& heading,
                      const OverviewRow* rows, int count, int height, const char* prefix) {
  auto* panel = new tarvolin::OverviewPanel(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFixedHeight(height);
  auto* l = new QHBoxLayout(panel);
  l->setContentsMargins(10, 0, 8, 0);
  l->setSpacing(8);
  // The temporary byte array lives until the end of this full expression, so the pointer from
  // constData() stays valid during the call. The loop below keeps its names in local variables to
  // the same end.
  auto* head = tarvolin::MakeEffectLabel(
      panel, QStringLiteral("%1_heading").arg(QLatin1String(prefix)).toLatin1().constData(),
      heading, 24);
  head->setFixedWidth(196);
  head->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->addWidget(head);
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(0);
  for (int i = 0; i < count; ++i) {
    // Names count from 1: with the prefix "main_scales" the first row gets "main_scales_abbr_1"
    // and "main_scales_desc_1".
    const QByteArray abbrName =
        QStringLiteral("%1_abbr_%2").arg(QLatin1String(prefix)).arg(i + 1).toLatin1();
    const QByteArray descName =
        QStringLiteral("%1_desc_%2").arg(QLatin1String(prefix)).arg(i + 1).toLatin1();
    auto* abbr = tarvolin::MakeEffectLabel(panel, abbrName.constData(),
                                           QString::fromUtf8(rows[i].abbreviation), 24);
    abbr->setFixedHeight(40);
    // Fixed like the heading's width, so the descriptions of both panels start at the same place:
    // 10 + 196 + 8 + 116 + 8 = 338 pixels into the panel's layout.
    abbr->setFixedWidth(116);
    auto* desc = tarvolin::MakeEffectLabel(
        panel, descName.constData(),
        QString::fromUtf8(rows[i].line1) + QChar('\n') + QString::fromUtf8(rows[i].line2), 13);
    desc->setFixedHeight(40);
    grid->addWidget(abbr, i, 0);
    grid->addWidget(desc, i, 1);
  }
  grid->setColumnStretch(1, 1);
  l->addLayout(grid, 1);
  // The rows keep their 40-pixel pitch in a panel taller than they need.
  l->setAlignment(grid, Qt::AlignVCenter);
  return panel;
}

}  // namespace

Tfrm_main::Tfrm_main(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("frm_main"));
  setWindowTitle(QStringLiteral("Tarvolin"));
  setWindowIcon(tarvolin::WindowIcon());
  setFont(tarvolin::TahomaFont(13));
  // The bar takes 217 of the 1015 pixels, which leaves 798 for the pages.
  resize(1015, 509);

  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);

  frame_bar = new FrameBar(this);
  frame_bar->setObjectName(QStringLiteral("frame_bar"));
  frame_bar->setFixedWidth(217);
  frame_bar->addGroup(QStringLiteral("Шкалы"), tarvolin::SharedIcon(QStringLiteral("bar_chart")),
                      [this] {
                        // addGroup() takes a callable that returns the frame, while the handler
                        // hands it back through a reference; the lambda turns one form into the
                        // other.
                        QWidget* f = nullptr;
                        frame_barItems0CreateFrame(f);
                        return f;
                      });
  frame_bar->addGroup(QStringLiteral("Разное"), tarvolin::SharedIcon(QStringLiteral("handheld")),
                      [this] {
                        QWidget* f = nullptr;
                        frame_barItems1CreateFrame(f);
                        return f;
                      });
  frame_bar->addGroup(QStringLiteral("Мини-калькуляторы"),
                      tarvolin::SharedIcon(QStringLiteral("calculator")), [this] {
                        QWidget* f = nullptr;
                        frame_barItems2CreateFrame(f);
                        return f;
                      });
  l->addWidget(frame_bar);

  pages = new QStackedWidget(this);
  pages->setObjectName(QStringLiteral("pages"));
  l->addWidget(pages, 1);

  // Page indices 0 to 8. Only the start page is built now; a tool page is
  // built when it is first selected (its OnShow resets it anyway), so the
  // start does not create and style some 600 widgets nobody has asked for.
  pages_main = buildStartPage();
  pages->addWidget(pages_main);
  // An empty widget holds each place from 1 to 8, so every index is valid from the start and a
  // page built later goes in at its own number.
  for (int i = 1; i < kPageCount; ++i) pages->addWidget(new QWidget(pages));

  FormCreate();
  tarvolin::InstallMainWindowKeys(this);
}

// The page has no parent, so it belongs to the caller until it is put into a layout or a stack.
QWidget* Tfrm_main::emptyPage(const char* name) {
  auto* p = new QWidget;
  p->setObjectName(QString::fromLatin1(name));
  return p;
}

QWidget* Tfrm_main::buildStartPage() {
  // Made in the stack: moving a built page into the styled stack restyles
  // every widget of it once more.
  auto* page = new QWidget(pages);
  page->setObjectName(QStringLiteral("pages_main"));
  auto* l = new QVBoxLayout(page);
  l->setContentsMargins(6, 6, 6, 6);
  l->setSpacing(6);
  // Six rows of 40 need 240 of the 241 pixels. The two rows of the lower panel need 80 of 96, and
  // centring leaves 8 above and 8 below them.
  sPanel5 = overviewPanel(page, "sPanel5", QStringLiteral("Tarvolin [шкалы]"), kScaleRows, 6, 241,
                          "main_scales");
  sPanel4 = overviewPanel(page, "sPanel4", QStringLiteral("Tarvolin [разное]"), kOtherRows, 2, 96,
                          "main_other");
  l->addWidget(sPanel5);
  l->addWidget(sPanel4);
  l->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  main_about = tarvolin::MakePageButton(page, "main_about", QStringLiteral("О программе..."),
                                        QStringLiteral("person"));
  main_btn_exit = tarvolin::MakePageButton(page, "main_btn_exit", QStringLiteral("Выход"),
                                           QStringLiteral("exit"));
  buttons->addWidget(main_about);
  buttons->addWidget(main_btn_exit);
  l->addLayout(buttons);
  connect(main_about, &QToolButton::clicked, this, &Tfrm_main::main_aboutClick);
  connect(main_btn_exit, &QToolButton::clicked, this, &Tfrm_main::main_btn_exitClick);
  return page;
}

// Sets the index directly: SelectPage(0) would return at once, since the first widget added to a
// stack is already its current one.
void Tfrm_main::FormCreate() { pages->setCurrentIndex(0); }

// Goes through closeEvent(), so the button and the title bar end the program in the same way.
void Tfrm_main::main_btn_exitClick() { close(); }

void Tfrm_main::main_aboutClick() { frm_about->ShowBibliography(); }

QWidget* Tfrm_main::builtPage(int index) const {
  // Filled from the members at each call, so a page counts as built as soon as its setup function
  // has set its member. Converting pages_gcs to QWidget* needs the full class from gcs_page.h.
  QWidget* const built[kPageCount] = {pages_main,     pages_gcs,  pages_sofa,
                                      pages_mods,     pages_saps, pages_nihss,
                                      pages_apacheII, pages_calc, pages_kos};
  return index >= 0 && index < kPageCount ? built[index] : nullptr;
}

void Tfrm_main::ensurePage(int index) {
  // Index 0 is left out because the constructor builds the start page. The test for a built page
  // keeps a setup function from running twice.
  if (index <= 0 || index >= kPageCount || builtPage(index)) return;
  // A switch rather than a table of member pointers: GCC's bounds sanitizer
  // misreads an index into such a table.
  switch (index) {
    case 1:
      setupGcsPage();
      break;
    case 2:
      setupSofaPage();
      break;
    case 3:
      setupModsPage();
      break;
    case 4:
      setupSapsPage();
      break;
    case 5:
      setupNihssPage();
      break;
    case 6:
      setupApachePage();
      break;
    case 7:
      setupCalcPage();
      break;
    case 8:
      setupKosPage();
      break;
  }
  // The built page takes the place of its empty stand-in in the stack.
  QWidget* standIn = pages->widget(index);
  pages->insertWidget(index, builtPage(index));
  pages->removeWidget(standIn);
  // removeWidget() only takes the widget out of the stack; it would stay a child of the stack for
  // as long as that lives.
  delete standIn;
}

void Tfrm_main::SelectPage(int index) {
  // Choosing the page already in view does nothing, so its OnShow does not run and the entries on
  // it are kept.
  if (index < 0 || index >= pages->count() || index == pages->currentIndex()) return;
  // Has to come before the use of onShow_, since the setup function called from here registers the
  // handler.
  ensurePage(index);
  pages->setCurrentIndex(index);
  // Calling an empty std::function throws, hence the test for a page without a handler.
  if (onShow_[index]) onShow_[index]();
}

int Tfrm_main::PageIndex() const { return pages->currentIndex(); }

void Tfrm_main::frame_barItems0CreateFrame(QWidget*& Frame) { Frame = new Tframe_scales; }
void Tfrm_main::frame_barItems1CreateFrame(QWidget*& Frame) { Frame = new Tframe_other; }
void Tfrm_main::frame_barItems2CreateFrame(QWidget*& Frame) { Frame = new Tform_minicalcs; }

void Tfrm_main::gsc_btn_closeClick() {
  frame_bar->collapseAll();
  // The tool page stays built in the stack; its OnShow runs when it is next selected.
  SelectPage(0);
}

void Tfrm_main::ShowDocument(int id) {
  // The text is replaced before the window is raised. If the viewer is already open, a failed load
  // returns here and leaves it open.
  if (!frm_rules->LoadDocumentFromStart(id)) return;
  frm_rules->ShowModeless();
}

// The ids do not follow the page order: SOFA, page 2, has 300 and NIHSS, page 5, has 200. All six
// are in the viewer's own list, so it may have them laid out before the click.
void Tfrm_main::gsc_btn_rulesClick() { ShowDocument(100); }
void Tfrm_main::sofa_btn_rulesClick() { ShowDocument(300); }
void Tfrm_main::mods_btn_rulesClick() { ShowDocument(400); }
void Tfrm_main::saps_btn_rulesClick() { ShowDocument(500); }
void Tfrm_main::nihss_btn_rulesClick() { ShowDocument(200); }
void Tfrm_main::apacheII_btn_rulesClick() { ShowDocument(600); }

void Tfrm_main::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program at once, with every window.
  for (QWidget* w : {static_cast<QWidget*>(frm_rules), static_cast<QWidget*>(frm_apacheII_correct),
                     static_cast<QWidget*>(frm_about)})
    if (w) w->hide();
  // The windows are only hidden here, not deleted, so the global pointers stay valid while the
  // event loop ends.
  event->accept();
  QCoreApplication::quit();
}

void CreateApplicationWindows() {
  // A repeated call starts afresh; at the first one the pointers are null and there is nothing to
  // delete. The main window is then made while the other three are still null, so its constructor
  // must not use them.
  DestroyApplicationWindows();
  frm_main = new Tfrm_main;
  frm_rules = new Tfrm_rules;
  frm_apacheII_correct = new Tfrm_apacheII_correct;
  frm_about = new Tfrm_about;
}

void DestroyApplicationWindows() {
  // Hidden first, while every handler is alive: a field losing the focus
  // still limits its number and recomputes its page.
  for (QWidget* w : {static_cast<QWidget*>(frm_about), static_cast<QWidget*>(frm_apacheII_correct),
                     static_cast<QWidget*>(frm_rules), static_cast<QWidget*>(frm_main)})
    if (w) w->hide();
  // Events queued by the hiding are delivered now, while all four windows still exist for their
  // handlers to use.
  QCoreApplication::processEvents();
  delete frm_about;
  delete frm_apacheII_correct;
  delete frm_rules;
  delete frm_main;
  // Cleared so that CreateApplicationWindows() can run again and a second teardown finds nothing
  // to hide or delete.
  frm_about = nullptr;
  frm_apacheII_correct = nullptr;
  frm_rules = nullptr;
  frm_main = nullptr;
}
