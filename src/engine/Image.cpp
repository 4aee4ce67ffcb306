/*
 * Registers Image with the class registry, without adding operations to it.
 */
#include "engine/Image.h"

#include "engine/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(Image);

}  // namespace eng
