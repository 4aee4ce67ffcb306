/*
 * Fires the matching list of bindings when its element is pressed or released; other pointer kinds
 * do nothing here.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/Bindings.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace eng {

void EventTrigger::OnPointer(PointerKind kind, PointerEvent&) {
  if (kind == kPointerDown) Fire(onPointerDown, engine().log());
  if (kind == kPointerUp) Fire(onPointerUp, engine().log());
}

CURBSIDE_CLASS(EventTrigger);

}  // namespace eng
