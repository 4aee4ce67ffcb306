/*
 * Registers Text with the class registry, without adding operations to it.
 */
#include "engine/Text.h"

#include "engine/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(Text);

}  // namespace eng
