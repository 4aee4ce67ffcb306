/*
 * Supplies the trash-box settings to SearchPanel, which holds the behaviour.
 */
#include "scavenging/laji.h"

#include "scavenging/BinKeys.h"

laji::laji() : SearchPanel(3, "laji1", 2, kBoxKeys) {}

CURBSIDE_CLASS(laji, SearchPanelOps(c););
