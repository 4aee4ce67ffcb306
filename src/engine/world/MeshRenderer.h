#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// Draws one of the built-in meshes at its object's transform, in one colour.
// mesh is "box", "plane", "cylinder", "sphere" or "capsule"; each has unit
// size (the plane lies in x-z), so the object's scale sets its dimensions.
// A colour with alpha below 1 (after the fade) is drawn see-through after
// the solid ones.
class MeshRenderer : public Behaviour {
 public:
  std::string mesh = "box";
  Color color{1, 1, 1, 1};
  float fade = 1;  // multiplies the colour's alpha while something fades it (set by that, not by a scene)
  void Fields(FieldVisitor& v) override {
    v("mesh", mesh);
    v("color", color);
    v("fade", fade);
  }
};

}  // namespace eng
