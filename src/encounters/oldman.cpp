/*
 * Registers oldman with the class registry; its behaviour is all inherited from Walker.
 */
#include "encounters/oldman.h"

#include "engine/core/ClassRegistry.h"

CURBSIDE_CLASS(oldman);
