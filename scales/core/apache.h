#pragma once
#include <span>
#include <string_view>

#include "scale_table.h"

namespace tarvolin {

// The fourteen item lists of APACHE II; the last three are grouped lists
// whose selectable headings count as not rated.
std::span<const ScaleList> ApacheLists();

// The risk of death in per cent for a logit x: 100 e^x / (e^x + 1). Not
// finite when e^x overflows.
double ApacheRisk(double x);

// Fourteen points texts and the three result texts (score, risk, corrected
// risk) of the page; correctionText is the typed or picked diagnostic weight.
ScaleResult ScoreApache(std::span<const int> indices, std::string_view correctionText);

}  // namespace tarvolin
