#include "unit_main.h"

void Tfrm_main::setupApachePage() { pages_apacheII = emptyPage("pages_apacheII"); }
