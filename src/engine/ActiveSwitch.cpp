/*
 * Offers switching an object on or off as an operation taking a number: 0 is off, anything else
 * on.
 */
#include "engine/ActiveSwitch.h"

#include "engine/ClassRegistry.h"
#include "engine/Object.h"

namespace eng {

void ActiveSwitch::SetActive(int on) { object().SetActive(on != 0); }

CURBSIDE_CLASS(ActiveSwitch, c.op("SetActive", &ActiveSwitch::SetActive););

}  // namespace eng
