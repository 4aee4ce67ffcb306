#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// A button: a click calls its bindings while it is interactable.
class Button : public Behaviour {
 public:
  bool interactable = true;
  std::vector<Binding> onClick;
  bool pressed = false;  // held down right now, for drawing
  void Fields(FieldVisitor& v) override {
    v("interactable", interactable);
    v("onClick", onClick);
  }
  unsigned PointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick | kSelect; }
  void OnPointer(PointerKind kind, PointerEvent& e) override;
};

}  // namespace eng
