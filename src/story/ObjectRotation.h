#pragma once
#include "engine/core/Behaviour.h"

// Spins its object about its own x axis at 100 degrees a second of the
// scaled clock.
class ObjectRotation : public eng::Behaviour {
 public:
  void Update() override;
};
