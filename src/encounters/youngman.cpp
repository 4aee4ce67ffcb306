/*
 * Registers youngman with the class registry; its behaviour is all inherited from Walker.
 */
#include "encounters/youngman.h"

#include "engine/core/ClassRegistry.h"

CURBSIDE_CLASS(youngman);
