/*
 * Enters PointLight in the class registry; its data is in the header.
 */
#include "engine/world/PointLight.h"

#include "engine/core/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(PointLight);

}  // namespace eng
