#pragma once
// Pieces shared by the two organ-failure pages (SOFA, MODS II): six organ
// rows in two columns. The rows are laid out with the caption over the list,
// so that the longest items stay readable in a half-width column, and the
// columns share the width by what their lists need.

#include <QString>
#include <QWidget>

#include "page_parts.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;

namespace tarvolin {

struct OrganRow {
  QFrame* panel;
  QLabel* icon;
  QLabel* monitor;  // may be null
  QLabel* caption;
  QComboBox* list;
  QLabel* points;
};

// Lays one row out as
//   [organ icon] caption
//   [monitor   ] [list ............] [points]
// and returns the width the row needs to show its caption and its widest item
// whole.
int LayOutOrganRow(const OrganRow& row);

// Shares the width of the two columns of `grid` in proportion to what they
// need; no minimum is raised, so a narrow window elides instead of growing.
void ShareOrganColumns(QGridLayout* grid, int leftNeed, int rightNeed);

}  // namespace tarvolin
