#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// Something drawn in the user interface. When raycastTarget is on, it takes
// pointer hits in its rectangle.
class Graphic : public Behaviour {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  void Fields(FieldVisitor& v) override {
    v("color", color);
    v("raycastTarget", raycastTarget);
  }
};

}  // namespace eng
