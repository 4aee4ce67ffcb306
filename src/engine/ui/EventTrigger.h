#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// Passes the presses and releases of its element to operations of other
// objects: a screen area that controls something outside the interface.
class EventTrigger : public Behaviour {
 public:
  std::vector<Binding> onPointerDown, onPointerUp;
  void Fields(FieldVisitor& v) override {
    v("onPointerDown", onPointerDown);
    v("onPointerUp", onPointerUp);
  }
  unsigned PointerEvents() const override { return kPointerDown | kPointerUp; }
  void OnPointer(PointerKind kind, PointerEvent& e) override;
};

}  // namespace eng
