#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// A soft dark disc on the ground under its object (at the object's height
// plus `lift`), the cheap shadow of a person or a prop.
class BlobShadow : public Behaviour {
 public:
  float radius = 0.5f;
  float darkness = 0.35f;
  float lift = 0.02f;
  void Fields(FieldVisitor& v) override {
    v("radius", radius);
    v("darkness", darkness);
    v("lift", lift);
  }
};

}  // namespace eng
