#pragma once
// The page of one severity scale, built from the scale's list tables: a
// header, one row per list (icon, caption, select-only list, points panel),
// the result panel and the Clear, information and Close buttons.

#include <QFrame>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <span>
#include <string>
#include <vector>

#include "assessment_record.h"
#include "scale_table.h"

class QComboBox;
class QGridLayout;
class QToolButton;

namespace tarvolin {

// Object names and pictures of one row; the caption and items come from the
// scale's table.
struct ScaleRowSpec {
  const char* rowPanel = nullptr;  // may be null: the row has no panel of its own
  const char* icon = nullptr;
  const char* iconPicture = nullptr;
  const char* caption = nullptr;
  const char* list = nullptr;
  const char* points = nullptr;
  const char* monitorPicture = nullptr;  // the small second icon before some lists
  const char* headingPicture = nullptr;  // grouped lists: the 16 x 16 icon of the headings
  const char* monitor = nullptr;         // object name of the monitor picture, if any
};

struct ScaleResultSpec {
  const char* label = nullptr;
  const char* initialText = nullptr;  // the caption before the first recompute
  const char* iconPicture = nullptr;  // picture beside this result, or null
  const char* icon = nullptr;         // object name of that picture, if any
};

struct ScalePageSpec {
  const char* page = nullptr;  // pages_gcs
  const char* headerPanel = nullptr;
  const char* abbrLabel = nullptr;
  const char* descLabel = nullptr;
  const char* abbreviation = nullptr;
  const char* line1 = nullptr;
  const char* line2 = nullptr;
  std::span<const ScaleList> lists;
  std::vector<ScaleRowSpec> rows;
  int columns = 1;  // rows fill the columns top to bottom, then left to right
  const char* resultPanel = nullptr;
  const char* resultIcon = nullptr;
  std::vector<ScaleResultSpec> results;
  std::vector<int> resultColumns;  // column of each result (default: all in 0)
  const char* btnClear = nullptr;
  const char* btnRules = nullptr;  // null: the page has no information button
  const char* btnClose = nullptr;
};

// A flat button with an icon of the shared image list, 169 x 41 pixels.
QToolButton* MakePageButton(QWidget* parent, const char* name, const QString& text,
                            const QString& picture);

// A label holding a picture from the resources at a square size.
QLabel* MakePicture(QWidget* parent, const char* name, const QString& picture, int size);

class ScalePage : public QWidget {
  Q_OBJECT

 public:
  explicit ScalePage(const ScalePageSpec& spec, QWidget* parent = nullptr);

  int listCount() const { return static_cast<int>(lists_.size()); }
  QComboBox* list(int i) const { return lists_.at(i); }
  QLabel* pointsPanel(int i) const { return points_.at(i); }
  QLabel* resultLabel(int i) const { return results_.at(i); }
  QToolButton* clearButton() const { return clear_; }
  QToolButton* rulesButton() const { return rules_; }
  QToolButton* closeButton() const { return close_; }
  // The grid of the rows; a page may add a cell of its own after the lists.
  QGridLayout* rowGrid() const { return grid_; }

  // The selected index of every list, in list order.
  std::vector<int> indices() const;
  // Writes a scoring result into the points panels and result labels.
  void show(const ScaleResult& result);
  // Every list back to item 0 without firing the change event.
  void resetLists();

  // What the page shows now, as a record for the chart.
  virtual AssessmentRecord record(RecordTime time) const;

 signals:
  // Any list changed its selection (mouse, keyboard or program).
  void changed();

 private:
  QWidget* buildRow(const ScaleList& list, const ScaleRowSpec& spec, bool compact);

 protected:
  // The points and result texts as the labels show them.
  ScaleResult shownTexts() const;
  RecordTitle title() const;

 private:
  std::string abbreviation_;
  std::string line1_;
  std::string line2_;
  std::span<const ScaleList> scaleLists_;

  QGridLayout* grid_ = nullptr;
  std::vector<QComboBox*> lists_;
  std::vector<QLabel*> points_;
  std::vector<QLabel*> results_;
  QToolButton* clear_ = nullptr;
  QToolButton* rules_ = nullptr;
  QToolButton* close_ = nullptr;
};

}  // namespace tarvolin
