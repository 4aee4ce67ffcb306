/*
 * Turns pointer positions into a stick value and moves the knob to match; both go through Set, so
 * they agree.
 */
#include "engine/thirdperson/TouchStick.h"

#include <glm/geometric.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace eng {

void TouchStick::OnPointer(PointerKind kind, PointerEvent& e) {
  // A press without a drag ends with kPointerUp alone, so that must centre the stick too.
  if (kind == kPointerUp || kind == kEndDrag) {
    Set(glm::vec2(0));
    return;
  }
  UiBox box;
  if (!BoxOf(engine(), object(), &box)) return;
  glm::vec2 half = box.size() * 0.5f;
  if (half.x <= 0 || half.y <= 0) return;
  // Measured in half sizes: 30 units right of the centre of a box 120 wide gives x = 0.5.
  glm::vec2 v = (ToCanvas(engine().screen(), e.position) - (box.min + box.max) * 0.5f) / half;
  if (float length = glm::length(v); length > 1) v /= length;
  Set(v);
}

void TouchStick::Set(glm::vec2 v) {
  value_ = v;
  if (Object* knob = object().child(0); knob && object().rect) {
    glm::vec2 half = object().rect->size * 0.5f;
    knob->localPosition = glm::vec3(v * half, 0);
  }
}

CURBSIDE_CLASS(TouchStick);

}  // namespace eng
