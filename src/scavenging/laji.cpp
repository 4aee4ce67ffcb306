#include "scavenging/laji.h"

#include "engine/core/ClassRegistry.h"
#include "scavenging/BinKeys.h"

laji::laji() : SearchPanel(3, "laji1", 2, kBoxKeys) {}

CURBSIDE_CLASS(laji, c.op("checkNumber", &laji::checkNumber)
                         .op("createitem", &laji::createitem)
                         .op("closelaji", &laji::closelaji)
                         .op("shuaxin", &laji::shuaxin)
                         .op("viewsuccess", &laji::viewsuccess)
                         .op("hidefulltxt", &laji::hidefulltxt););
