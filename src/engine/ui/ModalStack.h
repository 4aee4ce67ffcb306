#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A dimmed modal panel that shares the screen with its open siblings: only
// the first shown one keeps its dimming (the Graphic on this object), and
// each later one sets its box aside by `step`, so two read as two.
class ModalStack : public Behaviour {
 public:
  ObjectRef box;
  glm::vec2 step{40, -70};
  void Fields(FieldVisitor& v) override {
    v("box", box);
    v("step", step);
  }
  void Awake() override;
  void Update() override;

 private:
  float dim_ = 0;
  glm::vec2 boxAt_{0};
};

}  // namespace eng
