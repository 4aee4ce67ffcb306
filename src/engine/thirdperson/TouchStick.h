#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"

namespace eng {

// An on-screen stick: pressing and dragging inside its element gives a
// direction (x right, y up, length up to 1) and moves its first child, the
// knob, with the finger; letting go centres it.
class TouchStick : public Behaviour {
 public:
  glm::vec2 value() const { return value_; }

  unsigned PointerEvents() const override { return kPointerDown | kPointerUp | kBeginDrag | kDrag | kEndDrag; }
  void OnPointer(PointerKind kind, PointerEvent& e) override;

 private:
  void Set(glm::vec2 v);
  glm::vec2 value_{0};
};

}  // namespace eng
