#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace eng {

// A small map in the user interface: one dot per living, shown Fighter at
// its place seen from above (+z up the map), `team`'s own in one colour and
// the others in another, kept within its rectangle's size. The dots are its
// children, made as needed.
class Radar : public Behaviour {
 public:
  int team = 0;
  glm::vec3 centre{0};   // the world point at the middle of the map
  float scale = 2;       // canvas units per metre
  float dotSize = 10;
  Color ownColor{0.3f, 0.6f, 1, 1}, otherColor{0.9f, 0.25f, 0.2f, 1};

  void Fields(FieldVisitor& v) override;
  void Update() override;
};

}  // namespace eng
