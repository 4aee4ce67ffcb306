#include "persistence/create.h"

#include "engine/ClassRegistry.h"

CURBSIDE_CLASS(create);
