#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// A directional light shining along its object's +z, plus the ambient light
// that reaches surfaces facing away from it. The first shown light is used.
class Light : public Behaviour {
 public:
  Color color{1, 0.96f, 0.9f, 1};
  Color ambient{0.35f, 0.37f, 0.42f, 1};
  void Fields(FieldVisitor& v) override {
    v("color", color);
    v("ambient", ambient);
  }
};

}  // namespace eng
