#include "unit_main.h"

void Tfrm_main::setupSofaPage() { pages_sofa = emptyPage("pages_sofa"); }
