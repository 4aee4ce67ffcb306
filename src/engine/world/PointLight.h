#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// A light at its object's position that fades to nothing at `range`, such
// as a street lamp's warm pool. The renderer takes the first kMaxPointLights.
class PointLight : public Behaviour {
 public:
  static constexpr int kMaxPointLights = 16;
  Color color{1, 0.8f, 0.5f, 1};
  float range = 6;
  float intensity = 1;
  void Fields(FieldVisitor& v) override {
    v("color", color);
    v("range", range);
    v("intensity", intensity);
  }
};

}  // namespace eng
