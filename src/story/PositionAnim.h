#pragma once
#include "engine/core/Behaviour.h"

// Slides its on-screen element's anchored position to `endPoint` on each
// chosen axis when its screen opens, after `delayTime`, over
// `animationSpeed` seconds, bouncing at both ends.
class PositionAnim : public eng::Behaviour {
 public:
  float endPoint = 0;
  float delayTime = 0;
  float animationSpeed = 0;
  bool xAxis = false, yAxis = false, zAxis = false;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
};
