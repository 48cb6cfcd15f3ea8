#include "unit_main.h"

void Tfrm_main::setupNihssPage() { pages_nihss = emptyPage("pages_nihss"); }
