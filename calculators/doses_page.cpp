#include "unit_main.h"

void Tfrm_main::setupCalcPage() { pages_calc = emptyPage("pages_calc"); }
