#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// A scroll bar: value 0..1 along its rectangle, set by pressing or dragging
// on it; handle is moved to show it; every change calls onValueChanged.
class ScrollBar : public Behaviour {
 public:
  float value = 0;
  float size = 0.2f;  // the handle's share of the bar
  bool vertical = false;
  ObjectRef handle;
  std::vector<Binding> onValueChanged;

  void SetValue(float v);
  void Fields(FieldVisitor& v) override;
  void Awake() override { PlaceHandle(); }
  unsigned PointerEvents() const override { return kPointerDown | kBeginDrag | kDrag | kEndDrag; }
  void OnPointer(PointerKind kind, PointerEvent& e) override;

 private:
  void PlaceHandle();
};

}  // namespace eng
