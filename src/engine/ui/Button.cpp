/*
 * Tracks the held state and fires the bindings on a click, provided the button is interactable at
 * that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/Bindings.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace eng {

void Button::OnPointer(PointerKind kind, PointerEvent&) {
  if (kind == kPointerDown) pressed = interactable;
  if (kind == kPointerUp) pressed = false;
  if (kind == kPointerClick && interactable) Fire(onClick, engine().log());
}

CURBSIDE_CLASS(Button);

}  // namespace eng
