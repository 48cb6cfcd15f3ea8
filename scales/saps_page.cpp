#include "unit_main.h"

void Tfrm_main::setupSapsPage() { pages_saps = emptyPage("pages_saps"); }
