/*
 * Registers Camera with the class registry, without adding operations to it.
 */
#include "engine/Camera.h"

#include "engine/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(Camera);

}  // namespace eng
