#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {

// Another place for an element on a portrait screen: while the screen is
// taller than wide the rect takes these anchor, pivot and position; on a
// landscape screen it goes back to the ones it was made with.
class PortraitLayout : public Behaviour {
 public:
  glm::vec2 anchor{0.5f, 1}, pivot{0.5f, 1}, position{0, 0};
  void Fields(FieldVisitor& v) override {
    v("anchor", anchor);
    v("pivot", pivot);
    v("position", position);
  }
  void Awake() override;
  void Update() override;

 private:
  RectData landscape_;
  glm::vec2 landscapePosition_{0};
};

}  // namespace eng
