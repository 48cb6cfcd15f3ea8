#pragma once
#include <span>
#include <string_view>

#include "scale_table.h"

namespace tarvolin {

// The fifteen item lists of the NIHSS, from consciousness to inattention.
std::span<const ScaleList> NihssLists();

// The severity band of a total, with its leading blank; empty outside 0..42.
std::string_view NihssBand(int total);

// Fifteen points texts and the result text of the NIHSS page.
ScaleResult ScoreNihss(std::span<const int> indices);

}  // namespace tarvolin
