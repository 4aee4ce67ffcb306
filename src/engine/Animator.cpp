/*
 * Registers Animator with the class registry; its methods are defined in the header.
 */
#include "engine/Animator.h"

#include "engine/ClassRegistry.h"

namespace eng {

CURBSIDE_CLASS(Animator);

}  // namespace eng
