/*
 * Registers the Camera class; its settings are in the header.
 */
#include "engine/world/Camera.h"

#include "engine/core/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(Camera);

}  // namespace eng
