/*
 * Registers Image with the class registry; its fields are defined in the header.
 */
#include "engine/ui/Image.h"

#include "engine/core/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(Image);

}  // namespace eng
