#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// Keeps the view of a target clear: each frame the object (a camera, the
// child of whatever places it) goes back to its parent's position, unless
// static scenery stands between the target and that point; then it moves in
// front of the scenery, towards the target.
class CameraClearance : public Behaviour {
 public:
  ObjectRef target;
  float height = 1.5f;   // the point of the target kept in view, above its origin
  float margin = 0.3f;   // distance kept from the scenery

  void Fields(FieldVisitor& v) override {
    v("target", target);
    v("height", height);
    v("margin", margin);
  }
  void Update() override;
};

}  // namespace eng
