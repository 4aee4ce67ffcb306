/*
 * Registers Light with the class registry, without adding operations to it.
 */
#include "engine/Light.h"

#include "engine/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(Light);

}  // namespace eng
