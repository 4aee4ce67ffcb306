/*
 * Registers tyrantman with the class registry; its behaviour is all inherited from Walker.
 */
#include "encounters/tyrantman.h"

#include "engine/core/ClassRegistry.h"

CURBSIDE_CLASS(tyrantman);
