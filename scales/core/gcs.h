#pragma once
#include <span>
#include <string_view>

#include "scale_table.h"

namespace tarvolin {

// The three lists of the Glasgow Coma Scale: eye, motor, verbal.
std::span<const ScaleList> GcsLists();

// The stage of consciousness for a total; empty for 4 and outside 3..15.
std::string_view GcsBand(int total);

// Three points texts and the result text of the GCS page.
ScaleResult ScoreGcs(std::span<const int> indices);

}  // namespace tarvolin
