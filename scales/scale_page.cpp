/*
 * Builds a whole scale page from a spec and leaves the scoring to others. The constructor stacks
 * the header, the row grid, the result panel and the buttons, while buildRow() makes each row and
 * appends its list and points panel to two parallel vectors. Callers then read indices(), compute
 * a result and pass it to show(); record() later reads the same labels back. Only position links a
 * list, its row spec and its points text, so their order must agree throughout.
 */
#include "scale_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <vector>

#include "accessibility.h"
#include "eliding_combo_box.h"
#include "flat_button.h"
#include "grouped_combo_box.h"
#include "main_keys.h"
#include "page_parts.h"
#include "pictures.h"
#include "record_menu.h"
#include "scale_record.h"
#include "skin_kinds.h"
#include "theme.h"

namespace tarvolin {
namespace {
constexpr int kCompactMonitorSize = 22;
}  // namespace

QToolButton* MakePageButton(QWidget* parent, const char* name, const QString& text,
                            const QString& picture) {
  auto* b = new FlatButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setProperty("pageButton", true);
  b->setText(text);
  b->setIcon(SharedIcon(picture));
  b->setIconSize(QSize(32, 32));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setAutoRaise(true);
  b->setFixedSize(169, 41);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

// A null name is allowed and leaves the label unnamed, as for a monitor without an object name.
QLabel* MakePicture(QWidget* parent, const char* name, const QString& picture, int size) {
  auto* l = new QLabel(parent);
  if (name) l->setObjectName(QString::fromLatin1(name));
  l->setPixmap(SharedPixmap(picture, size));
  l->setFixedSize(size, size);
  return l;
}

ScalePage::ScalePage(const ScalePageSpec& spec, QWidget* parent)
    : QWidget(parent),
      abbreviation_(spec.abbreviation),
      line1_(spec.line1),
      line2_(spec.line2),
      scaleLists_(spec.lists) {
  // Object names are read as Latin-1 but visible texts as UTF-8, since Latin-1 would garble
  // Cyrillic.
  setObjectName(QString::fromLatin1(spec.page));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  outer->setSpacing(6);

  outer->addWidget(MakeHeaderPanel(this, spec.headerPanel, spec.abbrLabel, spec.descLabel,
                                   QString::fromUtf8(spec.abbreviation),
                                   QString::fromUtf8(spec.line1), QString::fromUtf8(spec.line2)));

  // Rows fill the columns top to bottom, then left to right.
  const int columns = std::max(spec.columns, 1);
  // Rounds up, so the last column is the short one: 14 lists in 3 columns give 16 / 3 = 5, that is
  // 5, 5 and 4. With no lists this is 0, but then the loop dividing by it does not run.
  const int perColumn = (static_cast<int>(spec.lists.size()) + columns - 1) / columns;
  auto* grid = new QGridLayout;
  grid_ = grid;
  grid->setHorizontalSpacing(columns == 1 ? 8 : 3);
  grid->setVerticalSpacing(columns == 1 ? 8 : 4);
  for (size_t i = 0; i < spec.lists.size(); ++i) {
    // With 5 per column, list 7 goes to column 7 / 5 = 1, row 7 % 5 = 2. A spec with fewer rows
    // than lists makes rows.at() throw; surplus rows are ignored.
    const int col = static_cast<int>(i) / perColumn;
    const int row = static_cast<int>(i) % perColumn;
    grid->addWidget(buildRow(spec.lists[i], spec.rows.at(i), columns > 1), row, col);
  }
  for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, 1);
  // The columns share the page equally unless a font (Windows' Tahoma) sets
  // a narrow column's answers wider than its share leaves for the start they
  // are read by; such a column then takes what it needs from the others.
  if (columns > 1) {
    // Starts at 0, so a column holding only grouped lists gets no minimum width here.
    std::vector<int> need(static_cast<size_t>(columns), 0);
    for (int i = 0; i < grid->count(); ++i) {
      QWidget* panel = grid->itemAt(i)->widget();
      // A grouped list's headings are no answers.
      auto* list = panel ? panel->findChild<ElidingComboBox*>() : nullptr;
      if (!list || qobject_cast<GroupedComboBox*>(list)) continue;
      int row = 0, col = 0, rowSpan = 0, colSpan = 0;
      grid->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
      // Polishing applies the style and its fonts first; size hints taken before could rest on
      // another font.
      panel->ensurePolished();
      list->ensurePolished();
      // What the row needs besides its list: margins, icon, points. If the panel asks for 180 and
      // its list for 90, others is 90; with 30 of chrome and a start of 80 the row needs 200. The
      // column takes the largest such value.
      const int others = panel->minimumSizeHint().width() - list->minimumSizeHint().width();
      need[static_cast<size_t>(col)] = std::max(
          need[static_cast<size_t>(col)], others + list->chromeWidth() + list->keptStartWidth());
    }
    for (int c = 0; c < columns; ++c) grid->setColumnMinimumWidth(c, need[static_cast<size_t>(c)]);
  }
  outer->addLayout(grid);

  // Result panel: the bar chart and the bold result labels.
  auto* resultPanel = new tarvolin::LowPanel(this);
  resultPanel->setObjectName(QString::fromLatin1(spec.resultPanel));
  auto* rl = new QGridLayout(resultPanel);
  rl->setContentsMargins(6, 4, 6, 4);
  rl->setHorizontalSpacing(8);
  rl->setVerticalSpacing(2);
  // Counts the results placed in each column; the clamp to 0..3 below keeps the index inside this
  // array.
  int rowInColumn[4] = {0, 0, 0, 0};
  QLabel* chart = nullptr;
  for (size_t i = 0; i < spec.results.size(); ++i) {
    const ScaleResultSpec& r = spec.results[i];
    const int col = i < spec.resultColumns.size() ? std::clamp(spec.resultColumns[i], 0, 3) : 0;
    const int row = rowInColumn[col]++;
    auto* label = new tarvolin::ResultLabel(QString::fromUtf8(r.initialText), resultPanel);
    label->setObjectName(QString::fromLatin1(r.label));
    label->setFont(TahomaFont(13, true));
    label->setMinimumHeight(22);
    label->setWordWrap(true);
    MakeSelectable(label);
    const QString picture = QString::fromLatin1(r.iconPicture ? r.iconPicture : "");
    // The first result gets the chart whatever picture its own spec names.
    if (i == 0) {
      // The bar chart of every scale's result: 48 pixels wide.
      chart = MakePicture(resultPanel, spec.resultIcon, QStringLiteral("bar_chart"), 40);
      // Replaces the square size set by MakePicture; centring leaves 4 pixels on each side of the
      // 40-pixel picture.
      chart->setFixedSize(48, 40);
      chart->setAlignment(Qt::AlignCenter);
      rl->addWidget(chart, row, col * 2, Qt::AlignVCenter);
    } else if (!picture.isEmpty()) {
      rl->addWidget(MakePicture(resultPanel, r.icon, picture, 24), row, col * 2, Qt::AlignCenter);
    }
    // Each result column takes two grid columns, picture and text: column 1 uses 2 and 3. Only the
    // text column stretches.
    rl->addWidget(label, row, col * 2 + 1);
    rl->setColumnStretch(col * 2 + 1, 1);
    results_.push_back(label);
  }
  // Beside results one under the other, the chart stands across their rows
  // rather than making the first row as high as itself, and a column's only
  // result stands level with the chart.
  const int resultRows = *std::max_element(std::begin(rowInColumn), std::end(rowInColumn));
  if (chart && resultRows > 1) {
    // removeWidget() takes the chart out of the layout but leaves it a child of the panel, so it
    // can be added again with a new span. With counts of 1 and 2, resultRows is 2, and both the
    // chart and the first column's only result span rows 0 and 1.
    rl->removeWidget(chart);
    rl->addWidget(chart, 0, 0, resultRows, 1, Qt::AlignVCenter);
    for (size_t i = 0; i < results_.size(); ++i) {
      const int col = i < spec.resultColumns.size() ? std::clamp(spec.resultColumns[i], 0, 3) : 0;
      if (rowInColumn[col] != 1) continue;
      rl->removeWidget(results_[i]);
      rl->addWidget(results_[i], 0, col * 2 + 1, resultRows, 1, Qt::AlignVCenter);
    }
  }
  // The chart's 40 pixels plus the margins of 4 above and below.
  resultPanel->setMinimumHeight(48);
  outer->addWidget(resultPanel);
  // Takes the spare height, which keeps the buttons at the bottom edge.
  outer->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  clear_ = MakePageButton(this, spec.btnClear, QStringLiteral("Очистить"), QStringLiteral("clear"));
  buttons->addWidget(clear_);
  // Without a name rules_ stays null, so rulesButton() may return null.
  if (spec.btnRules) {
    rules_ =
        MakePageButton(this, spec.btnRules, QStringLiteral("Сведения..."), QStringLiteral("info"));
    NameKey(rules_, HelpKeySequence());
    buttons->addWidget(rules_);
  }
  buttons->addStretch(1);
  close_ = MakePageButton(this, spec.btnClose, QStringLiteral("Закрыть"), QStringLiteral("exit"));
  buttons->addWidget(close_);
  outer->addLayout(buttons);

  // Tab order follows the list numbers.
  for (size_t i = 1; i < lists_.size(); ++i) setTabOrder(lists_[i - 1], lists_[i]);

  // The virtual call is made when a record is asked for, so once the page is fully built an
  // override in a derived page is used.
  InstallRecordMenu(this, [this](RecordTime time) { return record(time); });
}

// Appends to lists_ and points_, so the calls have to come in list order; list(i), indices() and
// show() rely on that position.
QWidget* ScalePage::buildRow(const ScaleList& list, const ScaleRowSpec& spec, bool compact) {
  auto* panel = new tarvolin::RowPanel(this);
  if (spec.rowPanel) panel->setObjectName(QString::fromLatin1(spec.rowPanel));

  auto* caption = new tarvolin::CaptionLabel(
      QString::fromUtf8(list.caption.data(), list.caption.size()), panel);
  caption->setObjectName(QString::fromLatin1(spec.caption));

  SelectList* combo = nullptr;
  if (list.grouped) {
    // Headings carry the list's icon; their value items stand indented.
    auto* grouped = new GroupedComboBox(panel);
    const QIcon& headingIcon =
        SharedIcon(QString::fromLatin1(spec.headingPicture ? spec.headingPicture : ""));
    for (const ScaleItem& item : list.items) {
      const QString text = QString::fromUtf8(item.text.data(), item.text.size());
      // Only ratings are indented; a NotRated item stands at the headings' level but without their
      // icon.
      switch (item.kind) {
        case ItemKind::Heading:
          grouped->addGroupedItem(text, headingIcon, 0);
          break;
        case ItemKind::Rating:
          grouped->addGroupedItem(text, QIcon(), 1);
          break;
        case ItemKind::NotRated:
          grouped->addGroupedItem(text, QIcon(), 0);
          break;
      }
    }
    combo = grouped;
  } else {
    combo = new ElidingComboBox(panel);
    for (const ScaleItem& item : list.items)
      combo->addItem(QString::fromUtf8(item.text.data(), item.text.size()));
  }
  combo->setObjectName(QString::fromLatin1(spec.list));
  combo->setProperty("scaleList", true);
  combo->setEditable(false);
  combo->setMaxVisibleItems(20);
  // Done before the connect below, so building the page emits no changed().
  combo->setCurrentIndex(0);
  combo->setContentsLengthWithIcon(compact ? 8 : 30);
  combo->setMinimumHeight(24);
  connect(combo, &QComboBox::currentIndexChanged, this, [this] { emit changed(); });

  auto* points = new tarvolin::PointsLabel(QStringLiteral("0"), panel);
  points->setObjectName(QString::fromLatin1(spec.points));
  points->setAlignment(Qt::AlignCenter);
  points->setFont(TahomaFont(13, true));
  points->setFixedSize(32, 32);
  SetSpokenCaption(points, QStringLiteral("Баллы"));

  QLabel* icon = MakePicture(panel, spec.icon, QString::fromLatin1(spec.iconPicture), 32);
  // The small monitor icon: a little smaller in the narrow columns, which
  // leaves its list room for a whole range.
  QLabel* monitor = spec.monitorPicture
                        ? MakePicture(panel, spec.monitor, QString::fromLatin1(spec.monitorPicture),
                                      compact ? kCompactMonitorSize : 24)
                        : nullptr;

  auto* l = new QGridLayout(panel);
  if (compact) {
    // Narrow columns: the caption over the whole row, wrapped to two lines
    // where it is long, so that the points panel never covers it; tight
    // margins leave the list room for the start of its longest answers up to
    // their last number.
    l->setContentsMargins(3, 3, 3, 3);
    l->setHorizontalSpacing(2);
    l->setVerticalSpacing(2);
    caption->setWordWrap(true);
    l->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    l->addWidget(caption, 0, 1, 1, 3);
    if (monitor) {
      l->addWidget(monitor, 1, 1);
      l->addWidget(combo, 1, 2);
    } else {
      // Spans the unused monitor column too, so the stretch on column 2 widens the list with or
      // without a monitor.
      l->addWidget(combo, 1, 1, 1, 2);
    }
    l->addWidget(points, 1, 3, Qt::AlignVCenter);
    l->setColumnStretch(2, 1);
  } else {
    l->setContentsMargins(6, 4, 6, 4);
    l->setHorizontalSpacing(6);
    l->setVerticalSpacing(2);
    l->addWidget(icon, 0, 0, Qt::AlignVCenter);
    // Every row has a grid of its own, so this shared minimum is what lines the lists up; a
    // caption wider than 190 pushes its list to the right.
    caption->setMinimumWidth(190);
    l->addWidget(caption, 0, 1);
    int c = 2;
    if (monitor) l->addWidget(monitor, 0, c++);
    l->addWidget(combo, 0, c++);
    l->addWidget(points, 0, c);
    // c is the points column here, so c - 1 is the list: 2 without a monitor, 3 with one.
    l->setColumnStretch(c - 1, 1);
  }
  caption->setBuddy(combo);
  lists_.push_back(combo);
  points_.push_back(points);
  return panel;
}

// A list with no selection gives -1, so scoring code has to expect that value.
std::vector<int> ScalePage::indices() const {
  std::vector<int> out;
  out.reserve(lists_.size());
  for (const QComboBox* c : lists_) out.push_back(c->currentIndex());
  return out;
}

// Hides QWidget::show(), so making the page visible needs a QWidget pointer or setVisible().
// Surplus texts are ignored, and a label without a new text keeps its old one.
void ScalePage::show(const ScaleResult& result) {
  for (size_t i = 0; i < points_.size() && i < result.pointsTexts.size(); ++i)
    ShowResultText(points_[i], QString::fromStdString(result.pointsTexts[i]));
  for (size_t i = 0; i < results_.size() && i < result.resultTexts.size(); ++i)
    ShowResultText(results_[i], QString::fromStdString(result.resultTexts[i]));
}

// Reads the labels rather than a stored result, so before the first show() it returns the initial
// texts.
ScaleResult ScalePage::shownTexts() const {
  ScaleResult r;
  for (const QLabel* l : points_) r.pointsTexts.push_back(l->text().toStdString());
  for (const QLabel* l : results_) r.resultTexts.push_back(l->text().toStdString());
  return r;
}

RecordTitle ScalePage::title() const { return {abbreviation_, line1_, line2_}; }

// The indices are read live but the texts date from the last show(), so the two agree only if the
// owner recomputes after every change.
AssessmentRecord ScalePage::record(RecordTime time) const {
  return ScaleRecord(title(), scaleLists_, indices(), shownTexts(), time);
}

// Each blocker lasts for one pass of the loop and silences that list, so changed() is not emitted
// and the old points stay until the caller calls show() again.
void ScalePage::resetLists() {
  for (QComboBox* c : lists_) {
    const QSignalBlocker block(c);
    c->setCurrentIndex(0);
  }
}

}  // namespace tarvolin
