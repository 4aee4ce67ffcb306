/*
 * Registers beautywoman with the class registry; its behaviour is all inherited from Stander.
 */
#include "encounters/beautywoman.h"

#include "engine/core/ClassRegistry.h"

CURBSIDE_CLASS(beautywoman);
