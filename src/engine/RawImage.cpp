/*
 * Registers RawImage with the class registry, without adding operations to it.
 */
#include "engine/RawImage.h"

#include "engine/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(RawImage);

}  // namespace eng
