/*
 * Offers an object's activation as a bindable operation; any argument other than 0 activates it.
 */
#include "engine/ui/ActiveSwitch.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Object.h"

namespace eng {

void ActiveSwitch::SetActive(int on) { object().SetActive(on != 0); }

CURBSIDE_CLASS(ActiveSwitch, c.op("SetActive", &ActiveSwitch::SetActive););

}  // namespace eng
