/*
 * Registers RawImage; its texture is not a visited field, so code supplies it.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(RawImage);

}  // namespace eng
