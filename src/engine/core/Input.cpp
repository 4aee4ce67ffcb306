#include "engine/core/Input.h"

namespace eng {

void Input::KeyDown(const std::string& key) {
  if (held_.insert(key).second) pressed_.insert(key);
}

void Input::KeyUp(const std::string& key) {
  if (held_.erase(key)) released_.insert(key);
}

void Input::EndFrame() {
  pressed_.clear();
  released_.clear();
  pointerDelta = {0, 0};
  scroll = 0;
}

}  // namespace eng
