#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// The root of a user-interface tree; canvases draw in ascending sortingOrder.
class Canvas : public Behaviour {
 public:
  int sortingOrder = 0;
  void Fields(FieldVisitor& v) override { v("sortingOrder", sortingOrder); }
};

}  // namespace eng
