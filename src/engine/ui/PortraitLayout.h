#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {

// Another place for an element on a portrait screen: while the screen is
// taller than wide the rect takes these anchor, pivot, position and scale;
// on a landscape screen it goes back to the ones it was made with.
class PortraitLayout : public Behaviour {
 public:
  glm::vec2 anchor{0.5f, 1}, pivot{0.5f, 1}, position{0, 0};
  float scale = 1;
  void Fields(FieldVisitor& v) override {
    v("anchor", anchor);
    v("pivot", pivot);
    v("position", position);
    v("scale", scale);
  }
  void Awake() override;
  void Update() override;

 private:
  RectData landscape_;
  glm::vec2 landscapePosition_{0}, landscapeScale_{1};
};

}  // namespace eng
