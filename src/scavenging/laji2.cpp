/*
 * Supplies the trash-can settings to SearchPanel, which holds the behaviour.
 */
#include "scavenging/laji2.h"

#include "scavenging/BinKeys.h"

laji2::laji2() : SearchPanel(1, "laji2", 3, kCanKeys) {}

CURBSIDE_CLASS(laji2, SearchPanelOps(c););
