/*
 * Registers a behaviour that adds nothing to its base class.
 */
#include "persistence/create.h"

#include "engine/core/ClassRegistry.h"

CURBSIDE_CLASS(create);
