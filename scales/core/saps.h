#pragma once
#include <span>

#include "scale_table.h"

namespace tarvolin {

// The fifteen item lists of SAPS II, from admission type to bicarbonate.
std::span<const ScaleList> SapsLists();

// The predicted risk of death in per cent for a SAPS II total.
double SapsRisk(int total);

// Fifteen points texts and the two result texts (score, risk) of the page.
ScaleResult ScoreSaps(std::span<const int> indices);

}  // namespace tarvolin
