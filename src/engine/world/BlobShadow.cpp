/*
 * Registers the BlobShadow class; its settings are in the header.
 */
#include "engine/world/BlobShadow.h"

#include "engine/core/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(BlobShadow);

}  // namespace eng
