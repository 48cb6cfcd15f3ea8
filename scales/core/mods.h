#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "scale_table.h"

namespace tarvolin {

// The six organ lists of MODS II: respiratory, cardiovascular, kidneys,
// haematology, liver, nervous system.
std::span<const ScaleList> ModsLists();

// The three outcome texts of one band of the total.
struct ModsOutcome {
  std::string_view icuMortality;
  std::string_view hospitalMortality;
  std::string_view icuStay;
};

// The band of a total 0..24; none outside that range.
std::optional<ModsOutcome> ModsBand(int total);

// Six points texts and the four result texts (score, ICU mortality, hospital
// mortality, ICU stay) of the MODS II page.
ScaleResult ScoreMods(std::span<const int> indices);

}  // namespace tarvolin
