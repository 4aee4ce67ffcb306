/*
 * Registers Text; its fields and language lookup are in the header.
 */
#include "engine/ui/Text.h"

#include "engine/core/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(Text);

}  // namespace eng
