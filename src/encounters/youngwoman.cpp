/*
 * Registers youngwoman with the class registry; its behaviour is all inherited from Walker.
 */
#include "encounters/youngwoman.h"

#include "engine/core/ClassRegistry.h"

CURBSIDE_CLASS(youngwoman);
