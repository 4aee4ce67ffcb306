/*
 * Registers MeshRenderer with the class registry, without adding operations to it.
 */
#include "engine/MeshRenderer.h"

#include "engine/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(MeshRenderer);

}  // namespace eng
