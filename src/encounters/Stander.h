#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"

// A passer-by who stands in place: turns to face a player within 2 units and
// back to the rotation it had at set-up once he is further away.
class Stander : public eng::Behaviour {
 public:
  glm::quat pos{1, 0, 0, 0};  // the rotation relative to the parent, taken at set-up

  void Start() override;
  void Update() override;
};
