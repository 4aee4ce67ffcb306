/*
 * Registers Canvas with the class registry, without adding operations to it.
 */
#include "engine/Canvas.h"

#include "engine/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(Canvas);

}  // namespace eng
