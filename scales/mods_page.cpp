#include "unit_main.h"

void Tfrm_main::setupModsPage() { pages_mods = emptyPage("pages_mods"); }
