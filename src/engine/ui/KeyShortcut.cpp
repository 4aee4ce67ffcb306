/*
 * Registers KeyShortcut, which holds just a key name; EventSystem does the pressing.
 */
#include "engine/ui/KeyShortcut.h"

#include "engine/core/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(KeyShortcut);

}  // namespace eng
