/*
 * Turns key events into a held set and two sets of this frame's edges, and scales pointer and
 * wheel movement into axis values until EndFrame clears them.
 */
#include "engine/core/Input.h"

namespace eng {

void Input::KeyDown(const std::string& key) {
  // A repeated down event for a held key inserts nothing, so it makes no second press.
  if (held_.insert(key).second) pressed_.insert(key);
}

void Input::KeyUp(const std::string& key) {
  if (held_.erase(key)) released_.insert(key);
}

float Input::GetAxis(std::string_view name) const {
  constexpr float kPixelsPerUnit = 10, kNotchesPerUnit = 10;
  if (name == "Mouse X") return pointerDelta.x / kPixelsPerUnit;
  if (name == "Mouse Y") return -pointerDelta.y / kPixelsPerUnit;
  if (name == "Mouse ScrollWheel") return scroll / kNotchesPerUnit;
  auto held = axes_.find(name);
  return held == axes_.end() ? 0 : held->second;
}

void Input::EndFrame() {
  pressed_.clear();
  released_.clear();
  pointerDelta = {0, 0};
  scroll = 0;
}

}  // namespace eng
