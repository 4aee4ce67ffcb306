/*
 * Registers MeshRenderer with the class registry; it has no logic here.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/core/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(MeshRenderer);

}  // namespace eng
