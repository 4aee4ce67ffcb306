/*
 * Registers workman with the class registry; its behaviour is all inherited from Stander.
 */
#include "encounters/workman.h"

#include "engine/core/ClassRegistry.h"

CURBSIDE_CLASS(workman);
