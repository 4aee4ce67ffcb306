#include "scavenging/laji2.h"

#include "engine/core/ClassRegistry.h"
#include "scavenging/BinKeys.h"

laji2::laji2() : SearchPanel(1, "laji2", 3, kCanKeys) {}

CURBSIDE_CLASS(laji2, c.op("checkNumber", &laji2::checkNumber)
                          .op("createitem", &laji2::createitem)
                          .op("closelaji", &laji2::closelaji)
                          .op("shuaxin", &laji2::shuaxin)
                          .op("viewsuccess", &laji2::viewsuccess)
                          .op("hidefulltxt", &laji2::hidefulltxt););
