#include "unit_main.h"

void Tfrm_main::setupKosPage() { pages_kos = emptyPage("pages_kos"); }
