#pragma once
#include <span>

#include "scale_table.h"

namespace tarvolin {

// The six organ lists of SOFA: respiratory, cardiovascular, kidneys,
// coagulation, liver, nervous system.
std::span<const ScaleList> SofaLists();

// Six points texts and the result text of the SOFA page; SOFA has no bands.
ScaleResult ScoreSofa(std::span<const int> indices);

}  // namespace tarvolin
