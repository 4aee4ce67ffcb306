/*
 * Turns pointer events into the pressed flag and the onClick call.
 */
#include "engine/Button.h"

#include "engine/Bindings.h"
#include "engine/ClassRegistry.h"
#include "engine/Engine.h"

namespace eng {

void Button::OnPointer(PointerKind kind, PointerEvent&) {
  if (kind == kPointerDown) pressed = interactable;
  // Cleared without asking interactable, so a button disabled while held does not stay pressed.
  if (kind == kPointerUp) pressed = false;
  if (kind == kPointerClick && interactable) Fire(onClick, engine().log());
}

CURBSIDE_CLASS(Button);

}  // namespace eng
