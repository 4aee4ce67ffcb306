/*
 * Registers Light with the class registry; its data lives in the header.
 */
#include "engine/world/Light.h"

#include "engine/core/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(Light);

}  // namespace eng
