#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {

// Another place for an element on a portrait screen: while the screen is
// taller than wide the rect takes these anchor, pivot, position and scale
// (unless `placed` is false), a `size` and `fit` when they are set (not 0),
// and with `columns` above 0 its children stand in that many columns, `step`
// apart, centred, row after row in their order. On a landscape screen it all
// goes back to what it was made with.
class PortraitLayout : public Behaviour {
 public:
  glm::vec2 anchor{0.5f, 1}, pivot{0.5f, 1}, position{0, 0};
  float scale = 1;
  bool placed = true;
  glm::vec2 size{0, 0}, fit{0, 0};
  int columns = 0;
  glm::vec2 step{124, 124};
  void Fields(FieldVisitor& v) override {
    v("anchor", anchor);
    v("pivot", pivot);
    v("position", position);
    v("scale", scale);
    v("placed", placed);
    v("size", size);
    v("fit", fit);
    v("columns", columns);
    v("step", step);
  }
  void Awake() override;
  void Update() override;

 private:
  RectData landscape_;
  glm::vec2 landscapePosition_{0}, landscapeScale_{1};
  std::vector<glm::vec2> childPositions_;
  bool moved_ = false;  // portrait placed it at the last step
};

}  // namespace eng
