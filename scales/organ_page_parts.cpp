#include "organ_page_parts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "select_list.h"

namespace tarvolin {
namespace {

constexpr int kMargin = 6;
constexpr int kSpacing = 6;
constexpr int kIconColumn = 32;

// The width of the closed list showing its widest item whole, chrome included.
int naturalListWidth(QComboBox* list) {
  list->ensurePolished();
  // A SelectList computes it without building its popup.
  if (auto* select = qobject_cast<SelectList*>(list)) return select->contentsSizeHint().width();
  const QComboBox::SizeAdjustPolicy policy = list->sizeAdjustPolicy();
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  const int width = list->sizeHint().width();
  list->setSizeAdjustPolicy(policy);
  return width;
}

}  // namespace

int LayOutOrganRow(const OrganRow& row) {
  // The layout ScalePage gave the row goes; its widgets stay children of the
  // panel.
  delete row.panel->layout();
  auto* l = new QGridLayout(row.panel);
  l->setContentsMargins(kMargin, 4, kMargin, 4);
  l->setHorizontalSpacing(kSpacing);
  l->setVerticalSpacing(2);
  l->addWidget(row.icon, 0, 0, Qt::AlignCenter);
  l->addWidget(row.caption, 0, 1, 1, 2);
  if (row.monitor) l->addWidget(row.monitor, 1, 0, Qt::AlignCenter);
  l->addWidget(row.list, 1, 1);
  l->addWidget(row.points, 1, 2);
  l->setColumnMinimumWidth(0, kIconColumn);
  l->setColumnStretch(1, 1);

  row.caption->ensurePolished();
  const int captionLine = row.caption->sizeHint().width();
  const int listLine = naturalListWidth(row.list) + kSpacing + row.points->width();
  return 2 * kMargin + kIconColumn + kSpacing + std::max(captionLine, listLine);
}

void ShareOrganColumns(QGridLayout* grid, int leftNeed, int rightNeed) {
  grid->setColumnStretch(0, std::max(leftNeed, 1));
  grid->setColumnStretch(1, std::max(rightNeed, 1));
}

}  // namespace tarvolin
