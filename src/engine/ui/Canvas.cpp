/*
 * Registers Canvas with the class registry and does nothing else.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(Canvas);

}  // namespace eng
